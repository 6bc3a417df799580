#pragma once

#include "engine/text/ShapedText.h"

namespace topsix {

/// A shaped text divided into lines, in em. There is always a line, and one follows every line feed.
struct BrokenLines {
    struct Line {
        /// Indices of cells. Those from `visibleEnd` on are spaces that hang beyond the line's end.
        int begin, visibleEnd, end;
        float width;
    };

    /// Fills each line as far as `maxWidth` allows.
    BrokenLines(const ShapedText& text, float maxWidth);

    std::vector<Line> lines;
    float width = 0;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;
};

} // namespace topsix
