#pragma once

#include "input/keyboards/ui/AddRemoveCharacterSettings.h"

namespace topsix::UiKeyboards {

/// Editing right-to-left text, whose caret counts from the end: a start of 0 is after the last character in reading
/// order, and a span {s, l} covers [L - s - l, L - s) of a text of length L.
class AddRemoveCharacterSettings_Arabic final : public AddRemoveCharacterSettings {
public:
    void Remove(TypedText& typed, int count) override;
    void Add(TypedText& typed, std::u16string_view value) override;
    bool CountsFromEnd() const override { return true; }

    REFLECT(AddRemoveCharacterSettings_Arabic, AddRemoveCharacterSettings)
};

} // namespace topsix::UiKeyboards
