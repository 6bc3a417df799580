#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

namespace topsix {
class CanvasGroup;
}

namespace topsix::UiKeyboards {

class UiKeyboard;

/// The keyboard's area: full width at the bottom of the screen, and as high as a share of the screen's width in
/// centimetres, within bounds, so that keys are as large for a thumb on every phone.
class UiKeyboardRect : public LayoutComponent, public LayoutController {
public:
    Handle<CanvasGroup> canvasGroup;
    float autoHeightRatio = 0.667f;
    float autoHeightMinCm = 3.5f;
    float autoHeightMaxCm = 7;

    void SetUiKeyboard(UiKeyboard* keyboard) { uiKeyboard = keyboard; }
    void Show();
    void Hide();
    /// In local units, as of the last layout; -1 before it.
    float Width() const { return width; }
    float Height() const { return height; }

    void Arrange(Axis axis) override;
    void Check(const Checker& check) const;

private:
    Handle<UiKeyboard> uiKeyboard;
    float width = -1;
    float height = -1;

    REFLECT(UiKeyboardRect, LayoutComponent, FIELDS(canvasGroup, autoHeightRatio, autoHeightMinCm, autoHeightMaxCm))
};

} // namespace topsix::UiKeyboards
