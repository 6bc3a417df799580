/*
 * Compares one text's length across all locales, which reads the value of every locale.
 */
#include "framework/localization/elements/ElementString.h"

#include "engine/core/Utf.h"

namespace topsix {

std::vector<std::size_t> ElementString::Lengths() const {
    std::vector<std::size_t> lengths;
    // Counts UTF-16 units rather than bytes, so an accented letter does not weigh more for its
    // UTF-8 encoding.
    for (int index = 0; index < LocaleCount(); ++index)
        lengths.push_back(ToUtf16(Get(index)).size());
    return lengths;
}

int ElementString::GetLonguest() const {
    const std::vector<std::size_t> lengths = Lengths();
    // With no locales both iterators are equal and the index is 0.
    return static_cast<int>(std::ranges::max_element(lengths) - lengths.begin());
}

int ElementString::GetShortest() const {
    const std::vector<std::size_t> lengths = Lengths();
    return static_cast<int>(std::ranges::min_element(lengths) - lengths.begin());
}

} // namespace topsix
