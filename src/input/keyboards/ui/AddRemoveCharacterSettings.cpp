/*
 * Bridges a keyboard's UTF-8 text and the UTF-16 edits of the subclasses: each call copies text
 * and selection into a `TypedText`, lets the virtual operation change that copy, then writes both
 * back.
 */
#include "input/keyboards/ui/AddRemoveCharacterSettings.h"

#include "engine/core/Utf.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix::UiKeyboards {

void AddRemoveCharacterSettings::RemoveCharacter(UiKeyboard& keyboard, int count) {
    TypedText typed{ToUtf16(keyboard.Text()), keyboard.GetSelection()};
    Remove(typed, count);
    keyboard.SetText(ToUtf8(typed.text));
    keyboard.SetSelection(typed.selection);
}

void AddRemoveCharacterSettings::AddCharacter(UiKeyboard& keyboard, std::string_view value) {
    TypedText typed{ToUtf16(keyboard.Text()), keyboard.GetSelection()};
    Add(typed, ToUtf16(value));
    keyboard.SetText(ToUtf8(typed.text));
    keyboard.SetSelection(typed.selection);
}

} // namespace topsix::UiKeyboards
