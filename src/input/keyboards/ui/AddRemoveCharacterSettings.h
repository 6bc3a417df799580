#pragma once

#include "engine/assets/Asset.h"
#include "input/keyboards/ui/TypedText.h"

#include <string_view>

namespace topsix::UiKeyboards {

class UiKeyboard;

/// How typed values and deletions change the text of an on-screen keyboard: a layout names one. Each operation first
/// cleans the selection, and leaves a caret. No operation splits a character outside the BMP.
class AddRemoveCharacterSettings : public Asset {
public:
    /// Removes the selected span, or else up to `count` characters before the caret.
    virtual void Remove(TypedText& typed, int count) = 0;
    /// Puts `value` in place of the selected span, or at the caret, and the caret after it.
    virtual void Add(TypedText& typed, std::u16string_view value) = 0;
    /// Whether the selection's start counts from the end of the text, as it does for right-to-left text.
    virtual bool CountsFromEnd() const { return false; }

    void RemoveCharacter(UiKeyboard& keyboard, int count);
    void AddCharacter(UiKeyboard& keyboard, std::string_view value);

    REFLECT(AddRemoveCharacterSettings, Asset)
};

} // namespace topsix::UiKeyboards
