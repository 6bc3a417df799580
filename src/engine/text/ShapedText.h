#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphKey.h"

namespace topsix {

/// A text turned into glyphs and not yet broken into lines. It serves for every size: lengths are in em.
struct ShapedText {
    enum class Break { Never, Allowed, Required };

    /// One character as a reader counts them.
    struct Cell {
        /// In UTF-16 units of the text.
        int begin = 0, end = 0;
        int firstGlyph = 0, glyphCount = 0;
        float advance = 0;
        /// Odd where the text runs from right to left.
        unsigned char level = 0;
        bool isSpace = false;
        /// Whether a ligature that belongs to an earlier cell covers this one.
        bool inLigature = false;
        Break breakAfter = Break::Never;

        bool RunsLeftward() const { return level & 1; }
    };

    struct Glyph {
        GlyphKey key;
        /// From the left end of its cell's baseline.
        Vec2 offset;
    };

    /// `rightToLeft` is the direction of the text as a whole; each word still runs as its script does.
    static ShapedText Shape(std::u16string_view text, const Font& font, FontStyle style, bool rightToLeft);

    /// In reading order.
    std::vector<Cell> cells;
    std::vector<Glyph> glyphs;
    bool rightToLeft = false;
    float capitalHeight = 0;
    float lineHeight = 1;
};

} // namespace topsix
