#pragma once

#include "input/keyboards/ui/AddRemoveCharacterSettings.h"

namespace topsix::UiKeyboards {

/// Editing from left to right: the caret counts from the start of the text.
class AddRemoveCharacterSettings_Default final : public AddRemoveCharacterSettings {
public:
    void Remove(TypedText& typed, int count) override;
    void Add(TypedText& typed, std::u16string_view value) override;

    REFLECT(AddRemoveCharacterSettings_Default, AddRemoveCharacterSettings)
};

} // namespace topsix::UiKeyboards
