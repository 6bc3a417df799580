/*
 * Builds a shake anew each time the component is enabled: out to one side, a run of swings, and
 * back to rest, repeated for ever. The scale is smallest at each side and largest in mid-swing.
 */
#include "framework/ui/effects/PulseAlert.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix {

void PulseAlert::Check(const Checker& check) const {
    check.Positive(frequency);
    check.Positive(repetition);
    check.NotNegative(delay);
}

void PulseAlert::OnEnable() {
    if (!transform)
        transform = GetObject();
    // Disabling can stop a shake halfway, so the rest pose is restored before the new sequence
    // starts from it.
    transform->SetLocalScale(1);
    transform->SetLocalRotation(noRotation);

    const float half = frequency / 2;
    const auto turn = [&](float angle, float seconds) -> Tween {
        return TweenLocalAngles(transform, {0, 0, angle}, seconds).SetEase(Ease::InOutQuad);
    };
    const auto grow = [&](float by) -> Tween { return TweenScale(transform, 1 + by, half).SetEase(Ease::InOutSine); };

    sequence = Sequence(this);
    sequence.Append(turn(rotationDelta, half)).Join(grow(-scaleDelta / 2));
    // With a `repetition` of 2 and a `frequency` of 1, the opening turn ends at 0.5 s, three
    // swings start at 0.5, 1.5 and 2.5 s, and the return runs from 3.5 to 4 s. Each side is thus
    // reached twice.
    for (int swing = 0; swing < 2 * repetition - 1; ++swing) {
        const float time = half + static_cast<float>(swing) * frequency;
        sequence.Insert(time, turn(swing % 2 == 0 ? -rotationDelta : rotationDelta, frequency))
            .Insert(time, grow(scaleDelta / 2))
            .Insert(time + half, grow(-scaleDelta / 2));
    }
    sequence.Append(turn(0, half)).Join(grow(0)).SetLoops(Tween::forever).SetDelay(delay);
}

} // namespace topsix
