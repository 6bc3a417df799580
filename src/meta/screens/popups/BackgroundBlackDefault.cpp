/*
 * Fades a black canvas between clear and opaque. The displayed flag drops repeated calls, and both
 * directions share one tween handle, so a new fade replaces the running one.
 */
#include "meta/screens/popups/BackgroundBlackDefault.h"

#include "engine/assets/Checker.h"
#include "engine/ui/UiTweens.h"

namespace topsix {

void BackgroundBlackDefault::Check(const Checker& check) const {
    check.Required(backgroundCanvas);
    check.NotNegative(fadeDuration);
}

void BackgroundBlackDefault::Initialize() {
    Ui::Initialize();
    backgroundCanvas->alpha = 0;
    backgroundCanvas->blocksPointers = false;
}

void BackgroundBlackDefault::ShowBackground() {
    if (std::exchange(displayed, true))
        return;
    backgroundCanvas->blocksPointers = true;
    // A fade-out left running would reach its completion and undo the blocking just turned on.
    fade.Kill();
    fade = TweenAlpha(backgroundCanvas, 1, fadeDuration);
}

void BackgroundBlackDefault::HideBackground() {
    if (!std::exchange(displayed, false))
        return;
    fade.Kill();
    fade =
        TweenAlpha(backgroundCanvas, 0, fadeDuration).OnComplete([this] { backgroundCanvas->blocksPointers = false; });
}

} // namespace topsix
