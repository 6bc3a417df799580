/*
 * Takes syllables apart into letters and puts letters together again, by arithmetic on code points
 * and two tables of compound letters. A letter's place in the initial or final list, or its
 * distance from the first vowel, is its index in the syllable formula. Disassembly divides those
 * indexes back out; assembly walks from left to right, looking up to four letters ahead to tell a
 * final from the next initial. Nothing is kept between calls.
 */
#include "input/hangul/Hangul.h"

#include <algorithm>
#include <array>
#include <optional>

namespace topsix::HangulText {
namespace {

struct DoubleCharacter {
    char16_t first, second, result;
};

constexpr std::u16string_view chosung = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr char16_t firstJungsung = u'ㅏ';
constexpr char16_t lastJungsung = u'ㅣ';
/// Index 0 is no final.
constexpr std::u16string_view jongsung(u"\0ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ", 28);

constexpr std::array<DoubleCharacter, 7> jungsungDouble{{
    {u'ㅗ', u'ㅏ', u'ㅘ'},
    {u'ㅗ', u'ㅐ', u'ㅙ'},
    {u'ㅗ', u'ㅣ', u'ㅚ'},
    {u'ㅜ', u'ㅓ', u'ㅝ'},
    {u'ㅜ', u'ㅔ', u'ㅞ'},
    {u'ㅜ', u'ㅣ', u'ㅟ'},
    {u'ㅡ', u'ㅣ', u'ㅢ'},
}};

// ㄲ and ㅆ have no entry: they stay whole, and so `IsJongsung` takes them as simple finals.
constexpr std::array<DoubleCharacter, 11> jongsungDouble{{
    {u'ㄱ', u'ㅅ', u'ㄳ'},
    {u'ㄴ', u'ㅈ', u'ㄵ'},
    {u'ㄴ', u'ㅎ', u'ㄶ'},
    {u'ㄹ', u'ㄱ', u'ㄺ'},
    {u'ㄹ', u'ㅁ', u'ㄻ'},
    {u'ㄹ', u'ㅂ', u'ㄼ'},
    {u'ㄹ', u'ㅅ', u'ㄽ'},
    {u'ㄹ', u'ㅌ', u'ㄾ'},
    {u'ㄹ', u'ㅍ', u'ㄿ'},
    {u'ㄹ', u'ㅎ', u'ㅀ'},
    {u'ㅂ', u'ㅅ', u'ㅄ'},
}};

template <std::size_t size>
std::optional<char16_t> Combined(const std::array<DoubleCharacter, size>& table, char16_t first, char16_t second) {
    for (const DoubleCharacter& pair : table)
        if (pair.first == first && pair.second == second)
            return pair.result;
    return std::nullopt;
}

template <std::size_t size>
const DoubleCharacter* Split(const std::array<DoubleCharacter, size>& table, char16_t result) {
    const auto found = std::ranges::find(table, result, &DoubleCharacter::result);
    return found == table.end() ? nullptr : &*found;
}

/// The parts are found by construction: an initial and a vowel, and a final that may be none.
char16_t RawBuild(char16_t cho, char16_t jung, char16_t jong) {
    // `cho` must be an initial and `jung` a vowel, as neither is checked here. For ㄱ, ㅘ and ㄴ the
    // indexes are 0, 9 and 4, so the result is U+AC00 + 9 × 28 + 4 = U+AD00, 관.
    const std::size_t final = jongsung.find(jong);
    return static_cast<char16_t>(hangulBase + chosung.find(cho) * chosungOffset +
                                 (jung - firstJungsung) * jungsungOffset + (final == jongsung.npos ? 0 : final));
}

/// Writes a compound letter as its two parts.
template <std::size_t size>
void AppendLetter(std::u16string& out, const std::array<DoubleCharacter, size>& table, char16_t letter) {
    if (const DoubleCharacter* pair = Split(table, letter))
        out += {pair->first, pair->second};
    else
        out += letter;
}

} // namespace

bool IsChosung(char16_t c) {
    return chosung.find(c) != chosung.npos;
}

bool IsJungsung(char16_t c) {
    return c >= firstJungsung && c <= lastJungsung;
}

bool IsJongsung(char16_t c) {
    return jongsung.find(c) != jongsung.npos && !Split(jongsungDouble, c);
}

bool IsHangul(char16_t c) {
    return c >= hangulBase && c < hangulBase + 19 * chosungOffset;
}

std::u16string CustomDisassemble(std::u16string_view text, int& position) {
    std::u16string out;
    const int length = static_cast<int>(text.size());
    const bool mapped = position >= 1 && position <= length;
    for (int i = 0; i < length; ++i) {
        const char16_t c = text[i];
        if (IsHangul(c)) {
            // 값 is U+AC12, so `index` is 18: initial 0 (ㄱ), vowel 0 (ㅏ) and final 18 (ㅄ), written
            // as ㄱㅏㅂㅅ.
            const int index = c - hangulBase;
            out += chosung[index / chosungOffset];
            AppendLetter(out, jungsungDouble,
                         static_cast<char16_t>(firstJungsung + index % chosungOffset / jungsungOffset));
            if (const int final = index % jungsungOffset; final > 0)
                AppendLetter(out, jongsungDouble, jongsung[final]);
        } else {
            out += c;
        }
        if (mapped && i + 1 == position)
            position = static_cast<int>(out.size());
    }
    if (!mapped && position != 0)
        position = static_cast<int>(out.size());
    return out;
}

std::u16string CustomAssemble(std::u16string_view text, int& position) {
    std::u16string out;
    const std::size_t size = text.size();
    // Past the end comes a value that is no letter. U+0000 would not do, since `IsJongsung`
    // accepts it.
    const auto at = [&](std::size_t i) { return i < size ? text[i] : u'\xFFFF'; };
    const auto consonantVowel = [&](std::size_t i) { return IsChosung(at(i)) && IsJungsung(at(i + 1)); };
    std::optional<int> moved = position <= 0 ? std::optional(0) : std::nullopt;
    for (std::size_t i = 0; i < size;) {
        std::size_t consumed = 1;
        const char16_t cho = at(i), jung = at(i + 1), third = at(i + 2), fourth = at(i + 3);
        if (consonantVowel(i)) {
            const std::optional<char16_t> finals =
                IsJongsung(third) && IsJongsung(fourth) ? Combined(jongsungDouble, third, fourth) : std::nullopt;
            const std::optional<char16_t> vowels = Combined(jungsungDouble, jung, third);
            // Two consonants that could share a final are parted when a vowel follows: ㄱㅏㅂㅅㅏ gives
            // 갑 and leaves ㅅ to start 사. This must come before the `finals` case, which would take
            // both and strand the vowel.
            if (IsJongsung(third) && Combined(jongsungDouble, third, fourth) && consonantVowel(i + 3)) {
                out += RawBuild(cho, jung, third);
                consumed = 3;
            } else if (finals) {
                out += RawBuild(cho, jung, *finals);
                consumed = 4;
            } else if (vowels && i + 3 < size && IsJongsung(fourth) && !IsJungsung(at(i + 4))) {
                // ㄱㅗㅏㄴ gives 관. With a vowel after ㄴ this case is passed over, 과 is built further
                // down and ㄴ starts the next syllable.
                out += RawBuild(cho, *vowels, fourth);
                consumed = 4;
            } else if (consonantVowel(i + 2)) {
                // ㄱㅏㄴㅏ is 가 and 나: this is asked before the simple final, which would otherwise
                // take ㄴ.
                out += RawBuild(cho, jung, 0);
                consumed = 2;
            } else if (i + 2 < size && IsJongsung(third)) {
                out += RawBuild(cho, jung, third);
                consumed = 3;
            } else if (vowels) {
                out += RawBuild(cho, *vowels, 0);
                consumed = 3;
            } else {
                out += RawBuild(cho, jung, 0);
                consumed = 2;
            }
        } else {
            out += cho;
        }
        i += consumed;
        // The first syllable whose end reaches `position` settles it, so a caret among a
        // syllable's letters lands after the whole: 2 in ㄱㅏㄴ becomes 1.
        if (!moved && static_cast<int>(i) >= position)
            moved = static_cast<int>(out.size());
    }
    position = moved.value_or(static_cast<int>(out.size()));
    return out;
}

} // namespace topsix::HangulText
