#include "framework/core/extensions/Similarity.h"

#include "engine/core/Application.h"
#include "engine/core/Utf.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <numeric>

namespace topsix {
namespace {

using Bits = std::uint64_t;
constexpr std::size_t bitCount = std::numeric_limits<Bits>::digits;

std::string DeviceLanguage() {
    const std::string locale = App().Host().Locale();
    return locale.substr(0, locale.find('-'));
}

int EditDistanceByRows(std::u16string_view a, std::u16string_view b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : a) {
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const int replaced = std::exchange(diagonal, row[j]) + (unit != b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, replaced});
        }
    }
    return row.back();
}

/// The same for an `a` of 1 to 64 units. Neighbouring cells of the grid differ by one at most, so a whole column is two
/// words of bits, where it rises and where it falls, and the next column follows in a few operations.
int EditDistanceByBits(std::u16string_view a, std::u16string_view b) {
    // Where in `a` each value of the low and of the high byte occurs. Only the entries in use are cleared.
    Bits low[256], high[256];
    for (const std::u16string_view text : {a, b})
        for (const char16_t unit : text)
            low[unit & 255] = high[unit >> 8] = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        low[a[i] & 255] |= Bits(1) << i;
        high[a[i] >> 8] |= Bits(1) << i;
    }

    const Bits lastRow = Bits(1) << (a.size() - 1);
    Bits rises = ~Bits(0), falls = 0;
    int distance = static_cast<int>(a.size());
    for (const char16_t unit : b) {
        const Bits equal = low[unit & 255] & high[unit >> 8];
        const Bits sameAsDiagonal = (((equal & rises) + rises) ^ rises) | equal | falls;
        const Bits risesAcross = falls | ~(sameAsDiagonal | rises);
        const Bits fallsAcross = rises & sameAsDiagonal;
        distance += ((risesAcross & lastRow) != 0) - ((fallsAcross & lastRow) != 0);
        const Bits risesAbove = risesAcross << 1 | 1;
        rises = fallsAcross << 1 | ~(sameAsDiagonal | risesAbove);
        falls = risesAbove & sameAsDiagonal;
    }
    return distance;
}

} // namespace

std::string StandardizeString(std::string_view text) {
    return ToUtf8(StandardText(text).Units());
}

std::u16string RemoveDiacritics(std::u16string_view text) {
    std::u16string decomposed = Unicode::Decompose(text);
    std::erase_if(decomposed, Unicode::IsNonSpacingMark);
    return Unicode::Compose(decomposed);
}

std::u16string RemoveS(std::u16string text) {
    if (text.size() > 1 && text.back() == u's')
        text.pop_back();
    return text;
}

StandardText::StandardText(std::string_view text)
    : units(RemoveS(RemoveDiacritics(Unicode::ToLower(ToUtf16(text), DeviceLanguage())))) {
    std::erase_if(units, [](char16_t unit) { return !Unicode::IsLetter(unit) && !Unicode::IsDigit(unit); });
}

float Levenshtein(const StandardText& source1, const StandardText& source2) {
    std::u16string_view shorter = source1.Units(), longer = source2.Units();
    if (shorter.size() > longer.size())
        std::swap(shorter, longer);
    if (shorter.empty())
        return 0;
    const int distance = (shorter.size() <= bitCount ? EditDistanceByBits : EditDistanceByRows)(shorter, longer);
    return 1 - static_cast<float>(distance) / static_cast<float>(longer.size());
}

float Levenshtein(std::string_view source1, std::string_view source2) {
    return Levenshtein(StandardText(source1), StandardText(source2));
}

} // namespace topsix
