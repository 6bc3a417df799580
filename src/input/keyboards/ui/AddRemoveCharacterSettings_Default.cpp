/*
 * Edits text by indices from its start. A selected span is erased by either operation; without
 * one, a deletion takes characters before the caret.
 */
#include "input/keyboards/ui/AddRemoveCharacterSettings_Default.h"

namespace topsix::UiKeyboards {

void AddRemoveCharacterSettings_Default::Remove(TypedText& typed, int count) {
    const Selection cleaned = typed.selection.Cleaned(typed.text);
    if (cleaned.length > 0) {
        typed.selection = {typed.Erase(cleaned.start, cleaned.length), 0};
        return;
    }
    typed.selection = {typed.EraseBefore(cleaned.start, count), 0};
}

void AddRemoveCharacterSettings_Default::Add(TypedText& typed, std::u16string_view value) {
    Selection cleaned = typed.selection.Cleaned(typed.text);
    if (cleaned.length > 0)
        cleaned = {typed.Erase(cleaned.start, cleaned.length), 0};
    typed.text.insert(static_cast<std::size_t>(cleaned.start), value);
    // Sizes are UTF-16 units: a caret at 3 moves to 5 after a value of two units.
    typed.selection = {cleaned.start + static_cast<int>(value.size()), 0};
}

} // namespace topsix::UiKeyboards
