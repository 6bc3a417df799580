#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// Lower case by the device's language, without accents and without one final "s"; then letters and digits only.
std::string StandardizeString(std::string_view text);
std::u16string RemoveDiacritics(std::u16string_view text);
/// Drops one final "s", unless that is all there is.
std::u16string RemoveS(std::u16string text);

/// A text that was standardized once, to be compared many times. Standardizing costs far more than comparing.
class StandardText {
public:
    StandardText() = default;
    explicit StandardText(std::string_view text);

    const std::u16string& Units() const { return units; }

private:
    std::u16string units;
};

/// How alike two answers are once standardized: 1 less their edit distance over the longer one's length. It is 1 for
/// equal ones, and 0 when either has no letter or digit.
float Levenshtein(const StandardText& source1, const StandardText& source2);
float Levenshtein(std::string_view source1, std::string_view source2);

} // namespace topsix
