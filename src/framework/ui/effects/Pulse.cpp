/*
 * Builds up to three endless yoyo loops when the component is created, for alpha, scale and tilt,
 * each in a sequence of its own. Their end values are worked out at that moment, so later changes
 * to the fields do not reach them.
 */
#include "framework/ui/effects/Pulse.h"

#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"

namespace topsix {

void Pulse::Check(const Checker& check) const {
    check.Positive(frequency);
    check.That(canvasGroup || fadeDelta <= 0, canvasGroup, "a group to fade");
}

void Pulse::OnCreate() {
    if (!transform)
        transform = GetObject();
    // Drawn once for all the loops, so that they share one starting time.
    const float start = randomStart ? Random::Global().Range(0.f, frequency) : 0;
    // The sequence makes each part end with this component, and not only with what it moves.
    const auto loop = [&](const Tween& part, Ease ease) {
        Sequence(this).Append(part.SetEase(ease)).SetLoops(Tween::forever, Tween::Loop::Yoyo).Goto(start, true);
    };
    if (fadeDelta > 0)
        loop(TweenAlpha(canvasGroup, 1, frequency / 2).From(1 - fadeDelta), Ease::InOutSine);
    // A `scaleDelta` of 0.2 swings the scale between 0.9 and 1.1, evenly around 1, whereas the
    // alpha above only dips below 1.
    if (scaleDelta > 0)
        loop(TweenScale(transform, 1 + scaleDelta / 2, frequency / 2).From(1 - scaleDelta / 2), Ease::InOutSine);
    if (rotationDelta > 0)
        loop(TweenLocalAngles(transform, {0, 0, rotationDelta}, frequency).From({0, 0, -rotationDelta}),
             Ease::InOutQuad);
}

} // namespace topsix
