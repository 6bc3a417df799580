/*
 * Turns a raw caret or span into one that fits a text. The overload for a length fixes sign and
 * range; the one for a text builds on it and moves the ends off split surrogate pairs.
 */
#include "input/keyboards/Selection.h"

#include <algorithm>

namespace topsix {

Selection Selection::Cleaned(int textLength) const {
    // {5, -3} becomes {2, 3}. The start is clamped first, as it decides the room for the length:
    // {8, 5} in 10 units gives {8, 2}.
    Selection cleaned = length < 0 ? Selection{start + length, -length} : *this;
    cleaned.start = std::clamp(cleaned.start, 0, textLength);
    cleaned.length = std::clamp(cleaned.length, 0, textLength - cleaned.start);
    return cleaned;
}

Selection Selection::Cleaned(std::u16string_view text) const {
    Selection cleaned = Cleaned(static_cast<int>(text.size()));
    if (SplitsPair(text, cleaned.start)) {
        --cleaned.start;
        // A span grows by the unit its start moved back, so its end stays put; a caret keeps
        // length 0.
        cleaned.length += cleaned.length > 0;
    }
    if (cleaned.length > 0 && SplitsPair(text, cleaned.start + cleaned.length))
        ++cleaned.length;
    return cleaned;
}

bool SplitsPair(std::u16string_view text, int position) {
    const auto isHigh = [](char16_t c) { return (c & 0xFC00) == 0xD800; };
    const auto isLow = [](char16_t c) { return (c & 0xFC00) == 0xDC00; };
    return position > 0 && position < static_cast<int>(text.size()) && isHigh(text[position - 1]) &&
           isLow(text[position]);
}

} // namespace topsix
