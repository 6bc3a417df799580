#pragma once

#include <string>
#include <string_view>

/// Korean syllables and the letters (compatibility jamo, U+3131 to U+3163) that make them, as the on-screen keyboard
/// types them. A syllable is U+AC00 + initial × 588 + vowel × 28 + final, with 19 initials, 21 vowels and 28 finals,
/// final 0 being none. Texts and positions are UTF-16.
namespace topsix::HangulText {

constexpr char16_t hangulBase = 0xAC00;
constexpr int chosungOffset = 588;
constexpr int jungsungOffset = 28;

/// One of the 19 initial consonants.
bool IsChosung(char16_t c);
/// One of the 21 vowels, compound vowels included.
bool IsJungsung(char16_t c);
/// One of the 16 simple finals, or U+0000, which stands for none. A compound final is not one.
bool IsJongsung(char16_t c);
/// A precomposed syllable, U+AC00 to U+D7A3.
bool IsHangul(char16_t c);

/// Writes every syllable as its letters, a compound vowel or final as its two parts; all else is copied. `position`,
/// a count of characters of `text`, becomes the same place in the result: 0 stays 0, and one outside the text
/// becomes the end.
std::u16string CustomDisassemble(std::u16string_view text, int& position);
/// Composes runs of letters into syllables, a consonant before a vowel always starting the next one; all else is
/// copied. `position`, a count of letters, moves to the end of the syllable that holds it.
std::u16string CustomAssemble(std::u16string_view text, int& position);

} // namespace topsix::HangulText
