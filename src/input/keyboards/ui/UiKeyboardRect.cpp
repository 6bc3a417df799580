/*
 * Sizes the keyboard's area from the physical width of the display and shows or hides it through
 * its canvas group. Each layout pass stores the resulting size, and a change makes the keyboard
 * resize its keys.
 */
#include "input/keyboards/ui/UiKeyboardRect.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "input/keyboards/ui/UiKeyboard.h"

#include <algorithm>

namespace topsix::UiKeyboards {
namespace {

constexpr float centimetresPerInch = 2.54f;
/// For a display that does not tell its density.
constexpr float fallbackDotsPerInch = 160;

} // namespace

void UiKeyboardRect::Show() {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksPointers = true;
}

void UiKeyboardRect::Hide() {
    // The object itself stays active; the group only makes it invisible and lets pointers through.
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksPointers = false;
}

void UiKeyboardRect::Arrange(Axis) {
    const platform::Display& display = App().Display();
    const float dotsPerInch = display.dotsPerInch > 0 ? display.dotsPerInch : fallbackDotsPerInch;
    const float pixelsPerCm = dotsPerInch / centimetresPerInch;
    const float screenCm = static_cast<float>(display.width) / pixelsPerCm;
    // The bounds apply in centimetres, before the return to pixels. A display 1080 pixels wide at
    // 400 dots per inch is about 6.86 cm, so the height is about 4.57 cm or 720 pixels, which is
    // 360 local units at scale 2.
    const float pixels = std::clamp(autoHeightRatio * screenCm, autoHeightMinCm, autoHeightMaxCm) * pixelsPerCm;
    const float scale = GetObject()->WorldScale().x;
    const float local = static_cast<float>(RoundToInt(scale > 0 ? pixels / scale : pixels));
    RectTransform& rect = *GetRect();
    rect.Set({0, 0}, {1, 0}, {0.5f, 0}, Vec2(0), {0, local});
    GetObject()->SetLocalRotation(noRotation);
    GetObject()->SetLocalScale(1);
    const Vec2 size = rect.Size();
    // The first pass always differs from the initial -1. The new size is stored before the call,
    // because UpdateSize reads it back.
    if (size.x != width || size.y != height) {
        width = size.x;
        height = size.y;
        if (uiKeyboard)
            uiKeyboard->UpdateSize();
    }
}

void UiKeyboardRect::Check(const Checker& check) const {
    check.Positive(autoHeightMinCm);
    // std::clamp needs its lower bound to be no greater than its upper one.
    check.That(autoHeightMaxCm >= autoHeightMinCm, autoHeightMaxCm, "at least autoHeightMinCm");
    check.Positive(autoHeightRatio);
}

} // namespace topsix::UiKeyboards
