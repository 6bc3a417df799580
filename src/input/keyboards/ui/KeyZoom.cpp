/*
 * Shows one value of a key's popup and offers it for typing while the finger is over it. The key
 * makes it reachable on revealing and unreachable on release; in between, entering hands its value
 * to the key and leaving takes it back.
 */
#include "input/keyboards/ui/KeyZoom.h"

#include "engine/text/Label.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix::UiKeyboards {

void KeyZoom::Initialize(Key& owner, std::string text, bool canSelect) {
    key = &owner;
    value = std::move(text);
    selectable = canSelect;
    const Ref<KeyboardSettings>& settings = owner.Keyboard().GetKeyboardSettings();
    if (settings->font)
        label->SetFont(settings->font);
    label->SetText(value);
    label->color = owner.KeyDefinition().LabelColor();
    ResetKeyZoom();
    SetReachable(false);
}

void KeyZoom::Show() {
    GetObject()->SetActive(true);
}

void KeyZoom::Hide() {
    GetObject()->SetActive(false);
}

void KeyZoom::SetReachable(bool reachable) {
    // A value that offers no choice stays unreachable even when revealed.
    backgroundRectangle->catchesPointers = reachable && selectable;
}

void KeyZoom::ResetKeyZoom() {
    backgroundRectangle->color = key->KeyDefinition().BackgroundDefaultColor();
}

void KeyZoom::UpdateSize(float fontSize) {
    label->SetFontSize(fontSize);
}

void KeyZoom::OnPointerEnter(const PointerEvent&) {
    if (!selectable || !key || !backgroundRectangle->catchesPointers)
        return;
    backgroundRectangle->color = key->KeyDefinition().BackgroundTouchColor();
    key->SetOverrideValue(value);
}

void KeyZoom::OnPointerExit(const PointerEvent&) {
    // Once the key has made this unreachable on release, an exit changes nothing, so the value
    // chosen by the finger survives until the key acts.
    if (!selectable || !key || !backgroundRectangle->catchesPointers)
        return;
    ResetKeyZoom();
    key->ResetOverrideValueIf(value);
}

void KeyZoom::OnUnclone() {
    key = nullptr;
    value.clear();
}

} // namespace topsix::UiKeyboards
