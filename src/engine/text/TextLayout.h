#pragma once

#include "engine/core/Rect.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextFormat.h"

#include <optional>

namespace topsix {

/// A shaped text set in a rectangle, in that rectangle's space. A position counts UTF-16 units in reading order.
class TextLayout {
public:
    /// The place of one `ShapedText::Cell`, as high as its line.
    struct Box {
        Rect rect;
        int begin = 0, end = 0;
        bool runsLeftward = false;
    };
    struct Glyph {
        GlyphKey key;
        Vec2 origin;
        /// Of its character.
        int position;
    };

    TextLayout(const ShapedText& text, const TextFormat& format, Rect area);
    /// The room that the text takes at its full size, given this much width to wrap in.
    static Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

    /// The size in use, after shrinking.
    float FontSize() const { return size; }
    int LineCount() const { return lines.size(); }
    /// Around all the lines.
    Rect Bounds() const { return bounds; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }

    /// A rectangle without width, as high as the line. The caret follows the character before it, as typing expects.
    Rect CaretAt(int position) const;
    /// The position whose caret is nearest. It never lies inside a character.
    int PositionNearest(Vec2 point) const;
    /// Where the character under the point begins.
    std::optional<int> CharacterAt(Vec2 point) const;
    /// What covers the characters between two positions; mixed directions give several pieces to a line.
    std::vector<Rect> SelectionRects(int from, int to) const;

private:
    struct Line {
        int begin;
        /// Where the caret stands while the line is empty.
        Rect home;
        /// In reading order, without the line feed.
        std::vector<Box> boxes;
    };

    void AddLine(const ShapedText& text, int firstCell, int visibleEnd, int endCell, Rect rect);

    float size;
    Rect bounds;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
};

} // namespace topsix
