#pragma once

#include <string_view>

namespace topsix {

/// A caret (length 0) or a selected span of a text being typed, in UTF-16 units. Where the text is written from
/// right to left, keyboards count `start` from the end of the text.
struct Selection {
    int start = 0;
    int length = 0;

    /// The same span with a length of 0 or more, inside a text of that size.
    Selection Cleaned(int textLength) const;
    /// Cleaned, and never between the two halves of a character outside the BMP: a caret there moves before it, and
    /// a span takes it in.
    Selection Cleaned(std::u16string_view text) const;

    bool operator==(const Selection&) const = default;
};

/// Whether a caret at `position` would split a surrogate pair.
bool SplitsPair(std::u16string_view text, int position);

} // namespace topsix
