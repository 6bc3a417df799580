/*
 * Breaks a shaped text greedily: `FillLine` takes cells until one overflows, then falls back to
 * the last allowed break. Each line begins where the previous one ended.
 */
#include "engine/text/BrokenLines.h"

#include <optional>

namespace topsix {

namespace {

/// A text that is given exactly its own width must fit, whatever the rounding.
constexpr float slack = 0.001f;

BrokenLines::Line FillLine(const ShapedText& text, int begin, float maxWidth, bool& splitsWord) {
    BrokenLines::Line line{begin, begin, begin, 0};
    std::optional<BrokenLines::Line> atLastBreak;
    for (float pen = 0; line.end < std::ssize(text.cells);) {
        const ShapedText::Cell& cell = text.cells[line.end];
        pen += cell.advance;
        // Spaces never overflow, and a line takes at least one visible cell, so the loop in the
        // constructor advances. Three unbreakable cells of 0.6 at a width of 1 give three lines.
        if (!cell.isSpace && pen > maxWidth + slack && line.visibleEnd > begin) {
            if (atLastBreak)
                return *atLastBreak;
            // Within a ligature there is no place to split, so the line runs over until the
            // ligature ends.
            if (!cell.inLigature) {
                splitsWord = true;
                return line;
            }
        }
        ++line.end;
        if (!cell.isSpace) {
            line.visibleEnd = line.end;
            line.width = pen;
        }
        if (cell.breakAfter == ShapedText::Break::Required)
            break;
        if (cell.breakAfter == ShapedText::Break::Allowed && line.visibleEnd > begin)
            atLastBreak = line;
    }
    return line;
}

} // namespace

BrokenLines::BrokenLines(const ShapedText& text, float maxWidth) {
    const int count = text.cells.size();
    for (int begin = 0; begin < count; begin = lines.back().end) {
        lines.push_back(FillLine(text, begin, maxWidth, splitsWord));
        width = std::max(width, lines.back().width);
    }
    // Gives an empty text its one line, and a final line feed the empty line after it.
    if (count == 0 || text.cells.back().breakAfter == ShapedText::Break::Required)
        lines.push_back({count, count, count, 0});
}

} // namespace topsix
