/*
 * Sets a shaped text in a rectangle and answers questions about carets, hits and selections. The
 * constructor settles the font size, breaks the text at that size, and lets AddLine place each
 * line from the top down, with y growing upward. Each line keeps its boxes in reading order though
 * they are placed in visual order, and the lookups by position depend on that.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Application.h"
#include "engine/text/BrokenLines.h"
#include "engine/text/TextCounters.h"

#include <unicode/ubidi.h>

#include <algorithm>

namespace topsix {

namespace {

constexpr int shrinkSteps = 10;

BrokenLines Break(const ShapedText& text, const TextFormat& format, float width, float size) {
    // Lines are broken in em: a width of 640 at size 64 leaves 10 em.
    return BrokenLines(text, format.wrap ? width / size : infinity);
}

/// In em. Spacing comes between lines, not around them.
float HeightOf(const BrokenLines& broken, const ShapedText& text, const TextFormat& format) {
    // Three lines with a line height of 1.2 and a spacing of 1.5 take 1.2 * (1 + 1.5 * 2) = 4.8
    // em.
    return text.lineHeight * (1 + format.lineSpacing * (broken.lines.size() - 1));
}

float FittingSize(const ShapedText& text, const TextFormat& format, Vec2 room) {
    const auto fits = [&](float size) {
        const BrokenLines broken = Break(text, format, room.x, size);
        // The empty space above the first line and below the last may stick out.
        const float height = HeightOf(broken, text, format) - std::max(0.f, text.lineHeight - 1);
        // The 0.001 em of slack keeps rounding from refusing a text that fills the room exactly.
        return !broken.splitsWord && (broken.width - 0.001f) * size <= room.x && (height - 0.001f) * size <= room.y;
    };
    if (!format.shrinkToFit || format.minSize >= format.size || fits(format.size))
        return format.size;
    float small = format.minSize, large = format.size;
    // `large` is known not to fit. Ten halvings narrow a range of 12 to 64 to about 0.05. If no
    // tried size fits, minSize comes back even if the text sticks out there too.
    for (int step = 0; step < shrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

/// The share of the spare room that lies to the left of a line, and below the text.
Vec2 AlignmentShares(const TextFormat& format, bool rightToLeft) {
    const float start = rightToLeft ? 1 : 0;
    // Both tables are indexed by the enum values, so they must keep the order of TextAlign and
    // VerticalAlign. End in a right-to-left text gives 1 - 1 = 0, the left side.
    const float across[] = {0, 0.5f, 1, start, 1 - start};
    const float up[] = {1, 0.5f, 0};
    return {across[int(format.align)], up[int(format.verticalAlign)]};
}

Rect Edge(const TextLayout::Box& box, bool trailing) {
    // The trailing edge is the right side of a rightward box and the left side of a leftward one.
    return {box.rect.PointAt({trailing != box.runsLeftward ? 1 : 0, 0}), {0, box.rect.size.y}};
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Rect area)
    : size(FittingSize(text, format, area.size)) {
    ++PerRun<TextCounters>().layouts;
    const BrokenLines broken = Break(text, format, area.size.x, size);
    const Vec2 shares = AlignmentShares(format, text.rightToLeft);
    bounds.size = Vec2(broken.width, HeightOf(broken, text, format)) * size;
    // If the text is larger than the area the spare room is negative, and the same shares spread
    // the overflow.
    bounds.min = area.min + (area.size - bounds.size) * shares;

    const float lineHeight = text.lineHeight * size;
    float bottom = bounds.Max().y - lineHeight;
    for (const BrokenLines::Line& line : broken.lines) {
        const float width = line.width * size;
        // Each line is aligned in the area by its own width, not within the bounds of the whole
        // text.
        const float left = area.min.x + (area.size.x - width) * shares.x;
        AddLine(text, line.begin, line.visibleEnd, line.end, {{left, bottom}, {width, lineHeight}});
        bottom -= lineHeight * format.lineSpacing;
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
    const BrokenLines broken = Break(text, format, width, format.size);
    return Vec2(broken.width, HeightOf(broken, text, format)) * format.size;
}

void TextLayout::AddLine(const ShapedText& text, int firstCell, int visibleEnd, int endCell, Rect rect) {
    if (endCell > firstCell && text.cells[endCell - 1].breakAfter == ShapedText::Break::Required)
        --endCell;
    const int count = endCell - firstCell;
    // Taken from the previous cell because an empty last line has no cell of its own.
    const int begin = firstCell > 0 ? text.cells[firstCell - 1].end : 0;
    Line& line = lines.emplace_back(Line{begin, {rect.min, {0, rect.size.y}}, std::vector<Box>(count)});

    // Hanging spaces take the direction of the whole text, which puts them beyond the line's end.
    float pen = rect.min.x;
    std::vector<UBiDiLevel> levels;
    for (int index = firstCell; index < endCell; ++index) {
        levels.push_back(index < visibleEnd ? text.cells[index].level : UBiDiLevel(text.rightToLeft));
        // In a right-to-left text hanging spaces lie left of the words. Starting the pen further
        // left by their width puts the visible part at rect.min.x again.
        if (index >= visibleEnd && text.rightToLeft)
            pen -= text.cells[index].advance * size;
    }
    std::vector<int> leftToRight(count);
    ubidi_reorderVisual(levels.data(), count, leftToRight.data());

    // Capitals sit in the middle of the line, which is what the eye takes for centred.
    const float baseline = rect.Center().y - text.capitalHeight * size / 2;
    // The pen goes from left to right while `index` counts in reading order.
    for (const int index : leftToRight) {
        const ShapedText::Cell& cell = text.cells[firstCell + index];
        const float width = cell.advance * size;
        line.boxes[index] = {{{pen, rect.min.y}, {width, rect.size.y}}, cell.begin, cell.end, bool(levels[index] & 1)};
        for (int number = 0; number < cell.glyphCount; ++number) {
            const ShapedText::Glyph& glyph = text.glyphs[cell.firstGlyph + number];
            // A ligature's glyphs all belong to its first cell, so they carry that character's
            // position, and a colour looked up by it covers the whole ligature.
            glyphs.push_back({glyph.key, Vec2(pen, baseline) + glyph.offset * size, cell.begin});
        }
        pen += width;
    }
}

Rect TextLayout::CaretAt(int position) const {
    // The first line begins at 0, so raising negative positions to 0 ensures that a line is found.
    // A position where a wrapped line begins belongs to that line, not to the end of the one
    // before.
    const Line& line = *std::prev(std::ranges::upper_bound(lines, std::max(position, 0), {}, &Line::begin));
    if (line.boxes.empty())
        return line.home;
    // Finds the first box ending after the position; the caret goes behind the one before it.
    // Position 5 inside a box from 4 to 6 thus gives the caret of 4.
    const auto after = std::ranges::upper_bound(line.boxes, position, {}, &Box::end);
    return after == line.boxes.begin() ? Edge(*after, false) : Edge(after[-1], true);
}

int TextLayout::PositionNearest(Vec2 point) const {
    const auto line =
        std::ranges::min_element(lines, {}, [&](const Line& line) { return std::abs(line.home.Center().y - point.y); });
    std::vector<int> positions{line->begin};
    for (const Box& box : line->boxes)
        if (line + 1 == lines.end() || box.end < line[1].begin)
            positions.push_back(box.end);
    return std::ranges::min(positions, {}, [&](int position) { return std::abs(CaretAt(position).min.x - point.x); });
}

std::optional<int> TextLayout::CharacterAt(Vec2 point) const {
    for (const Line& line : lines)
        for (const Box& box : line.boxes)
            if (box.rect.Contains(point))
                return box.begin;
    return std::nullopt;
}

std::vector<Rect> TextLayout::SelectionRects(int from, int to) const {
    std::vector<Rect> rects;
    for (const Line& line : lines) {
        std::vector<Rect> boxes;
        for (const Box& box : line.boxes)
            if (box.begin >= std::min(from, to) && box.end <= std::max(from, to))
                boxes.push_back(box.rect);
        // Reading order need not run from left to right, and the merging below needs neighbours
        // side by side. Boxes from 0 to 10 and 10 to 25 become one piece from 0 to 25.
        std::ranges::sort(boxes, {}, [](const Rect& box) { return box.Center().x; });
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (i > 0 && boxes[i].min.x <= boxes[i - 1].Max().x)
                rects.back().size.x += boxes[i].size.x;
            else
                rects.push_back(boxes[i]);
        }
    }
    return rects;
}

} // namespace topsix
