#pragma once

#include "input/keyboards/ui/AddRemoveCharacterSettings.h"

namespace topsix::UiKeyboards {

/// Editing Korean: the text is kept composed into syllables, so a letter typed next to a syllable joins it. A deletion
/// inside the text removes a whole character; at its end `removeType` decides.
class AddRemoveCharacterSettings_Hangul final : public AddRemoveCharacterSettings {
public:
    enum class RemoveTypes {
        /// Takes the last syllable apart letter by letter.
        Default,
        /// Letter by letter while deletions follow each other closely, then whole characters.
        SymboleAfterBuffer,
        /// Letter by letter until something that is not a letter, such as a space, has gone; then whole characters.
        SymboleAfterSpace,
    };
    REFLECT_NESTED_ENUM(RemoveTypes, Default, SymboleAfterBuffer, SymboleAfterSpace)

    RemoveTypes removeType = RemoveTypes::Default;
    /// Seconds.
    float bufferRemoveCharacterSymboleDuration = 1;

    void Remove(TypedText& typed, int count) override;
    void Add(TypedText& typed, std::u16string_view value) override;

    void Check(const Checker& check) const;

private:
    bool RemovesWholeCharacter(const TypedText& typed) const;

    // Shared by every keyboard that uses this asset, as typing goes on.
    /// The game's time of the last typing or letter deletion; 0 after a whole character went.
    double bufferRemoveLastCharacter = 0;
    bool removeSpace = false;

    REFLECT(AddRemoveCharacterSettings_Hangul, AddRemoveCharacterSettings,
            FIELDS(removeType, bufferRemoveCharacterSymboleDuration))
};

} // namespace topsix::UiKeyboards
