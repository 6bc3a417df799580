#pragma once

#include "engine/assets/Checker.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

/// Keeps a group invisible and inert for a while each time it is switched on, then fades it in.
class DelayedDisplay : public Component {
public:
    /// In unscaled seconds; counts from the next time it is switched on.
    void SetDelay(float value) { delay = value; }
    void SetFadeDuration(float value) { fadeDuration = value; }

    void Check(const Checker& check) const { check.Required(canvasGroup); }

private:
    void OnEnable() override;
    void OnDisable() override { delayTween.Kill(); }

    Handle<CanvasGroup> canvasGroup;
    float delay = 1;
    float fadeDuration = 0.5f;

    Tween delayTween;

    REFLECT(DelayedDisplay, Component, FIELDS(canvasGroup, delay, fadeDuration))
};

} // namespace topsix
