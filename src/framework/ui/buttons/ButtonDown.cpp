#include "framework/ui/buttons/ButtonDown.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix {

void ButtonDown::Animate() {
    // A click in mid-dip keeps the resting height, or quick clicks would sink the target for good.
    if (!animationTween.IsActive())
        from = target->LocalPosition().y;
    animationTween.Kill();
    animationTween = Sequence(this);
    animationTween.Append(TweenLocalPosition(target, verticalAxis, from + move, durationDown).SetEase(Ease::OutSine))
        .Append(TweenLocalPosition(target, verticalAxis, from, durationUp).SetEase(Ease::OutBack));
}

void ButtonDown::Check(const Checker& check) const {
    check.Required(button);
    check.Required(target);
}

void ButtonDown::OnDisable() {
    animationTween.Kill(true);
}

} // namespace topsix
