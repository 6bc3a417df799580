#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The black layer that popups fade in behind them. It works by its two calls alone, apart from the screen's own
/// showing; it holds fingers back from the first instant of the fade-in to the end of the fade-out.
class BackgroundBlackDefault : public Ui<BackgroundBlackDefault> {
public:
    void Initialize() override;
    void ShowBackground();
    void HideBackground();
    bool Displayed() const { return displayed; }

    void Check(const Checker& check) const;

private:
    bool displayed = false;
    Handle<CanvasGroup> backgroundCanvas;
    float fadeDuration = 0.5f;
    Tween fade;

    REFLECT(BackgroundBlackDefault, Ui, FIELDS(backgroundCanvas, fadeDuration))
};

} // namespace topsix
