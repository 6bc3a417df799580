/*
 * Turns text into cells and glyphs measured in em. SplitIntoCells first fixes each cell's extent,
 * direction and line break; Shaper then gathers neighbouring cells into runs, has a typeface shape
 * each run, and writes widths and glyph ranges back into the cells. The index of a cell serves as
 * its cluster number, which is how glyphs find their way back.
 */
#include "engine/text/ShapedText.h"

#include "engine/core/Application.h"
#include "engine/text/Icu.h"
#include "engine/text/TextCounters.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace topsix {

namespace {

using Cell = ShapedText::Cell;
using Break = ShapedText::Break;

constexpr float boldThickening = 0.015f;

bool EndsLine(char16_t unit) {
    return (unit >= u'\n' && unit <= u'\r') || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

bool IsHangul(char16_t unit) {
    // Some punctuation is shared with the Hangul script, so the script alone would not do; only
    // letters count.
    return uscript_hasScript(unit, USCRIPT_HANGUL) && Unicode::IsLetter(unit);
}

/// Korean keeps its words whole, although Unicode would break between any two syllables.
bool IsInsideKoreanWord(char16_t before, char16_t after) {
    constexpr char16_t zeroWidthSpace = 0x200B;
    return (IsHangul(before) || IsHangul(after)) && !u_isWhitespace(before) && before != zeroWidthSpace;
}

std::vector<Cell> SplitIntoCells(std::u16string_view text, bool rightToLeft) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    // The flag serves as the paragraph level: 0 for left to right, 1 for right to left.
    ubidi_setPara(bidi.getAlias(), icu_calls::Units(text), text.size(), rightToLeft, nullptr, &status);
    icu_calls::Require(status);
    const std::vector<int> graphemes = Unicode::GraphemeBoundaries(text);
    const std::vector<int> lineBreaks = icu_calls::Boundaries(UBRK_LINE, text);

    std::vector<Cell> cells;
    for (std::size_t i = 1; i < graphemes.size(); ++i) {
        Cell& cell = cells.emplace_back(Cell{graphemes[i - 1], graphemes[i]});
        const char16_t first = text[cell.begin];
        cell.level = ubidi_getLevelAt(bidi.getAlias(), cell.begin);
        cell.isSpace = u_isWhitespace(first) || EndsLine(first);
        if (EndsLine(first))
            cell.breakAfter = Break::Required;
        else if (cell.end < std::ssize(text) && std::ranges::binary_search(lineBreaks, cell.end) &&
                 !IsInsideKoreanWord(first, text[cell.end]))
            cell.breakAfter = Break::Allowed;
    }
    return cells;
}

/// Shapes the cells in runs that share a face and a direction.
class Shaper {
public:
    Shaper(ShapedText& shaped, const Font& font, FontStyle style) : shaped(shaped), font(font), style(style) {}

    void Run(std::u16string_view text) {
        for (int index = 0; index < std::ssize(shaped.cells); ++index) {
            const Cell& cell = shaped.cells[index];
            if (cell.breakAfter == Break::Required) {
                // A line end is never shaped: it keeps no width and no glyphs, and no run reaches
                // across it.
                Flush();
                continue;
            }
            const std::u32string characters = Shown(text.substr(cell.begin, cell.end - cell.begin));
            const int cellFace = font.FaceFor(characters);
            // Flush reads `face`, so the old run must be shaped before the new face is stored. A
            // run that is not empty means that the previous cell exists.
            if (!run.empty() && (cellFace != face || cell.level != shaped.cells[index - 1].level))
                Flush();
            face = cellFace;
            for (const char32_t character : characters)
                run.push_back({character, index});
        }
        Flush();
    }

private:
    std::u32string Shown(std::u16string_view grapheme) const {
        std::u16string units = Unicode::Compose(grapheme);
        // Capitals may be more characters than the original, as "SS" for "ß". All carry the same
        // cell index, so positions in the text are not disturbed.
        if (HasStyle(style, FontStyle::UpperCase))
            units = Unicode::ToUpper(units, font.language);
        std::u32string characters;
        for (int at = 0; at < std::ssize(units);) {
            char32_t character;
            // The macro moves `at` forward, and turns half a surrogate pair into U+FFFD.
            U16_NEXT_OR_FFFD(units, at, std::ssize(units), character);
            characters += u_charType(character) == U_CONTROL_CHAR ? U' ' : character;
        }
        return characters;
    }

    void Flush() {
        if (run.empty())
            return;
        const bool leftward = shaped.cells[run.front().cluster].RunsLeftward();
        const auto glyphs = font.TypefaceOf(face).Shape(run, {leftward, font.faces[face].tracking == 0});
        for (auto first = glyphs.begin(); first != glyphs.end();) {
            const auto last =
                std::find_if(first, glyphs.end(), [&](const auto& glyph) { return glyph.cluster != first->cluster; });
            // A cluster reaches up to the next higher cluster in the run, which in a leftward run
            // is the one before it in the glyph list. With cells 4 to 7 and glyph clusters 7, 5,
            // 4, cluster 5 covers cells 5 and 6. The highest cluster reaches to the end of the
            // run.
            int endCell = run.back().cluster + 1;
            if (leftward ? first != glyphs.begin() : last != glyphs.end())
                endCell = leftward ? first[-1].cluster : last->cluster;
            AddCluster({first, last}, first->cluster, endCell);
            first = last;
        }
        run.clear();
    }

    /// The cells of a ligature share its width, so that a caret can stand between them.
    void AddCluster(std::span<const Typeface::Glyph> glyphs, int firstCell, int endCell) {
        const FontFace& tuning = font.faces[face];
        const float extra = HasStyle(style, FontStyle::Bold) ? boldThickening : 0;
        float width = 0;
        for (const Typeface::Glyph& glyph : glyphs)
            width += glyph.advance * tuning.scale;
        // Clusters without width get no tracking, and a face without tracking gets none for bold
        // either. A tracking of 0.05 becomes 0.08 in bold.
        const float tracking = width > 0 && tuning.tracking != 0 ? tuning.tracking + 2 * extra : 0;
        width += tracking;
        for (int index = firstCell; index < endCell; ++index) {
            shaped.cells[index].advance = width / (endCell - firstCell);
            shaped.cells[index].inLigature = index > firstCell;
        }

        Cell& cell = shaped.cells[firstCell];
        cell.firstGlyph = shaped.glyphs.size();
        // A space keeps its width but draws nothing.
        cell.glyphCount = cell.isSpace ? 0 : glyphs.size();
        // Half the tracking goes on each side. The first cell of a leftward ligature is its
        // rightmost, so the pen starts further left: two cells sharing a width of 1.2 give 0.6 -
        // 1.2 = -0.6.
        Vec2 pen(tracking / 2 + (cell.RunsLeftward() ? cell.advance - width : 0), tuning.rise);
        for (const Typeface::Glyph& glyph : glyphs.first(cell.glyphCount)) {
            // The key holds a plain pointer, so the typeface must outlive the shaped text.
            const GlyphKey key{glyph.id, &font.TypefaceOf(face), tuning.scale, tuning.thickening + extra};
            shaped.glyphs.push_back({key, pen + glyph.offset * tuning.scale});
            pen.x += glyph.advance * tuning.scale;
        }
    }

    ShapedText& shaped;
    const Font& font;
    FontStyle style;
    int face = 0;
    std::vector<Typeface::Character> run;
};

} // namespace

ShapedText ShapedText::Shape(std::u16string_view text, const Font& font, FontStyle style, bool rightToLeft) {
    ++PerRun<TextCounters>().shapings;
    ShapedText shaped{SplitIntoCells(text, rightToLeft), {}, rightToLeft, font.CapitalHeight(), font.lineHeight};
    Shaper(shaped, font, style).Run(text);
    return shaped;
}

} // namespace topsix
