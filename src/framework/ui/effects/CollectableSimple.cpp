/*
 * Sends one clone along a straight path while its scale follows the curve and its alpha fades in
 * at the start and out at the end, all in one sequence that finally hands the clone back.
 */
#include "framework/ui/effects/CollectableSimple.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"

namespace topsix {

void CollectableSimple::Play(Vec2 from, Vec2 to, float duration, Callback<> callback) {
    CollectableSimple* clone = Clone();
    // A flight of 2 s fades in until 0.2 s and out from 1.8 s.
    const float fadeTime = duration / 10;
    Sequence(clone)
        .Append(TweenPosition(clone->GetObject(), Vec3(to, 0), duration).From(Vec3(from, 0)))
        .Join(TweenScale(clone->GetObject(), 1.f, duration).From(0).SetEase(scaleAnimationCurve))
        .Join(TweenAlpha(clone->canvasGroup, 1, fadeTime).From(0))
        .Insert(duration - fadeTime, TweenAlpha(clone->canvasGroup, 0, fadeTime))
        .OnComplete([clone, callback] {
            // The callback runs while this clone is still in use.
            callback.Invoke();
            clone->Unclone();
        });
}

} // namespace topsix
