/*
 * Types and deletes letters by taking the text apart, editing the letters and composing them
 * again, with the caret position carried through both conversions. Typing and deleting also leave
 * a time and a flag behind, from which `RemovesWholeCharacter` chooses how the next deletion at
 * the end of the text works.
 */
#include "input/keyboards/ui/AddRemoveCharacterSettings_Hangul.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "input/hangul/Hangul.h"

#include <algorithm>

namespace topsix::UiKeyboards {
namespace {

bool IsLetter(char16_t c) {
    return HangulText::IsChosung(c) || HangulText::IsJungsung(c) || HangulText::IsJongsung(c);
}

} // namespace

void AddRemoveCharacterSettings_Hangul::Add(TypedText& typed, std::u16string_view value) {
    Selection cleaned = typed.selection.Cleaned(typed.text);
    if (cleaned.length > 0)
        cleaned = {typed.Erase(cleaned.start, cleaned.length), 0};
    int position = cleaned.start;
    std::u16string letters = HangulText::CustomDisassemble(typed.text, position);
    letters.insert(static_cast<std::size_t>(position), value);
    position += static_cast<int>(value.size());
    typed.text = HangulText::CustomAssemble(letters, position);
    typed.selection = {position, 0};
    bufferRemoveLastCharacter = Time::Now();
    removeSpace = false;
}

void AddRemoveCharacterSettings_Hangul::Remove(TypedText& typed, int count) {
    const Selection cleaned = typed.selection.Cleaned(typed.text);
    if (cleaned.length > 0) {
        typed.selection = {typed.Erase(cleaned.start, cleaned.length), 0};
        return;
    }
    // The check below compares the start with the text's length, so it needs the cleaned
    // selection.
    typed.selection = cleaned;
    if (RemovesWholeCharacter(typed)) {
        typed.selection = {typed.EraseBefore(cleaned.start, count), 0};
        // A zero time and a set flag keep later deletions at the end whole in the two `Symbole`
        // modes until typing resets them; the timed mode also needs the game's time to have
        // reached the duration.
        bufferRemoveLastCharacter = 0;
        removeSpace = true;
        return;
    }
    int position = cleaned.start;
    TypedText letters{HangulText::CustomDisassemble(typed.text, position), {}};
    // Looks at the last letter before it is erased. A space therefore still goes by this letter
    // deletion, and whole characters start with the next one.
    if (removeType == RemoveTypes::SymboleAfterSpace && !removeSpace && !letters.text.empty())
        removeSpace = !IsLetter(letters.text.back());
    position = letters.EraseBefore(position, count);
    typed.text = HangulText::CustomAssemble(letters.text, position);
    typed.selection = {position, 0};
    bufferRemoveLastCharacter = Time::Now();
}

void AddRemoveCharacterSettings_Hangul::Check(const Checker& check) const {
    check.NotNegative(bufferRemoveCharacterSymboleDuration);
}

bool AddRemoveCharacterSettings_Hangul::RemovesWholeCharacter(const TypedText& typed) const {
    if (typed.selection.start < typed.Length())
        return true;
    switch (removeType) {
    case RemoveTypes::Default: return false;
    case RemoveTypes::SymboleAfterBuffer:
        return Time::Now() >= bufferRemoveLastCharacter + bufferRemoveCharacterSymboleDuration;
    case RemoveTypes::SymboleAfterSpace: return removeSpace;
    }
    return false;
}

} // namespace topsix::UiKeyboards
