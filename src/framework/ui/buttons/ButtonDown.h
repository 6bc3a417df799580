#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Button.h"

namespace topsix {

/// Dips `target` at each click of `button`, and lets it spring back.
class ButtonDown : public Component {
public:
    void Animate();

    void Check(const Checker& check) const;

private:
    void OnFirstFrame() override { button->onClick.Add({this, &ButtonDown::Animate}); }
    void OnDisable() override;

    Handle<Button> button;
    Handle<SceneObject> target;
    float move = -20;
    float durationDown = 0.5f;
    float durationUp = 0.5f;

    /// The height at which the target rests.
    float from = 0;
    Sequence animationTween;

    REFLECT(ButtonDown, Component, FIELDS(button, target, move, durationDown, durationUp))
};

} // namespace topsix
