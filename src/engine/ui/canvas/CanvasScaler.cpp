/*
 * Turns the screen's size into one scale factor, and refits the canvas on the same object on
 * enabling or after copied settings.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/assets/Checker.h"
#include "engine/ui/canvas/Canvas.h"

#include <cmath>

namespace topsix {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    if (mode == Mode::Fit)
        return std::fmin(ratio.x, ratio.y);
    // A weighted geometric mean: ratios of 2 and 0.5 give 1 at a weight of 0.5, and about 0.71 at
    // 0.75.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void CanvasScaler::CopySettings(const CanvasScaler& other) {
    referenceResolution = other.referenceResolution;
    mode = other.mode;
    matchWidthOrHeight = other.matchWidthOrHeight;
    RefitCanvas();
}

void CanvasScaler::Check(const Checker& check) const {
    check.That(referenceResolution.x > 0 && referenceResolution.y > 0, referenceResolution, "a size above 0");
    check.Between(matchWidthOrHeight, 0, 1);
}

void CanvasScaler::OnEnable() {
    RefitCanvas();
}

void CanvasScaler::RefitCanvas() {
    if (Canvas* canvas = Canvas::On(*GetObject()))
        canvas->FitToScreen();
}

} // namespace topsix
