/*
 * Shows a clone at a point with a random tilt, final scale and duration, growing it in one
 * sequence while a separate timer hands it back.
 */
#include "framework/ui/effects/Popable.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"

namespace topsix {

void Popable::Pop(Vec3 position) {
    Popable* clone = Clone();
    SceneObject* object = clone->GetObject();
    object->SetPosition(position);
    object->SetLocalRotation(Euler({0, 0, rotationRange.Random()}));
    // Drawn once, because growth and lifetime must end together.
    const float seconds = durationRange.Random();
    // Both tweens are stored on the clone, so pops can overlap and `OnUnclone` kills only its own.
    clone->growth = Sequence(clone);
    clone->growth.Append(TweenAlpha(clone->canvasGroup, 1, seconds).From(0).SetEase(alphaAnimationCurve))
        .Join(TweenScale(object, scaleRange.Random(), seconds).From(0).SetEase(scaleAnimationCurve));
    clone->lifetime = Tween::DelayedCall(clone, seconds, [clone] { clone->Unclone(); });
}

} // namespace topsix
