/*
 * Turns a label's text into quads for the painter and tells where its characters stand. Work is
 * kept in two stages: GetContent parses and shapes once and holds the result until it is reset,
 * and GetLayout redoes only the line layout on top of it. Painting, measuring and link lookup all
 * start from that kept content, while LayOut shapes another text afresh and leaves it alone.
 */
#include "engine/text/Label.h"

#include "engine/core/Application.h"
#include "engine/core/Utf.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/drawing/Painter.h"

#include <algorithm>

namespace topsix {

namespace {

/// The glyphs that lie on one page of the atlas.
struct GlyphBatch {
    const Texture* atlas;
    std::vector<GlyphQuad> quads;
};

std::vector<GlyphBatch> Batch(const TextLayout& layout, const Markup& markup, Color color) {
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    std::vector<GlyphBatch> batches;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const GlyphAtlas::Entry entry = atlas.Get(glyph.key);
        if (!entry.texture)
            continue;
        // Batches stand in the order in which their pages first occur, and Paint draws them in
        // that order.
        auto batch = std::ranges::find(batches, entry.texture, &GlyphBatch::atlas);
        if (batch == batches.end()) {
            batch = batches.insert(batch, {entry.texture});
            batch->quads.reserve(layout.Glyphs().size());
        }
        const std::optional<Color> tagged = markup.ColorAt(glyph.position);
        // Atlas rectangles are in em: an entry 0.5 wide becomes 32 at size 64.
        const Rect rect{glyph.origin + entry.rect.min * layout.FontSize(), entry.rect.size * layout.FontSize()};
        // A tag replaces the label's colour but not its fading: a tag alpha of 0.5 in a label of
        // alpha 0.5 gives 0.25.
        batch->quads.push_back({rect, entry.uv, tagged ? tagged->WithAlpha(tagged->a * color.a) : color});
    }
    return batches;
}

GlyphPaint PaintOf(const FontMaterial* material, float size) {
    GlyphPaint paint{.spread = DistanceField::spread * size};
    if (material) {
        paint.outlineWidth = material->outlineWidth * size;
        paint.outlineColor = material->outlineColor;
        paint.shadowOffset = material->shadowOffset * size;
        paint.shadowColor = material->shadowColor;
    }
    return paint;
}

} // namespace

std::string Label::ShownText() const {
    return markup ? ToUtf8(Markup::Parse(text).Text()) : text;
}

const TextLayout& Label::GetLayout() const {
    Content& current = GetContent();
    // SetAlign leaves the content alone and the rectangle can change without a setter, so both are
    // compared here. The shaped text is in em and outlives either change.
    if (!current.layout || current.format != Format() || current.area != Area()) {
        current.format = Format();
        current.area = Area();
        current.layout.emplace(current.shaped, current.format, current.area);
    }
    return *current.layout;
}

TextLayout Label::LayOut(std::string_view other) const {
    // The layout keeps no reference to the shaped text, so this temporary may go.
    return {Shape(Markup::Plain(other)), Format(), Area()};
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(*GetObject(), screenPoint);
    // Layout positions and markup spans both count units of the text without tags, so one serves
    // the other directly.
    const std::optional<int> position = point ? GetLayout().CharacterAt(*point) : std::nullopt;
    return position ? GetContent().markup.LinkAt(*position) : std::nullopt;
}

LayoutSizes Label::Measure(Axis axis) {
    const ShapedText& shaped = GetContent().shaped;
    if (axis == horizontalAxis)
        return {.preferred = TextLayout::Measure(shaped, Format(), infinity).x};
    // The height depends on the rectangle's present width, so the width must be settled first.
    // Neither measure takes account of shrinking.
    return {.preferred = TextLayout::Measure(shaped, Format(), Area().size.x).y};
}

void Label::Paint(Painter& painter) {
    const TextLayout& layout = GetLayout();
    const std::vector<GlyphBatch> batches = Batch(layout, GetContent().markup, color);
    const auto paintAll = [&](GlyphPaint paint) {
        for (const GlyphBatch& batch : batches) {
            paint.atlas = batch.atlas;
            painter.Glyphs(batch.quads, paint);
        }
    };
    paintAll(PaintOf(material.get(), layout.FontSize()));
    // The outlines of a later batch have covered the faces of an earlier one.
    if (material && batches.size() > 1)
        paintAll(PaintOf(nullptr, layout.FontSize()));
}

void Label::Check(const Checker& check) const {
    check.Positive(size);
    check.Positive(minSize);
    check.Positive(lineSpacing);
}

// Const callers fill the mutable content here. The reference holds until the next reset.
Label::Content& Label::GetContent() const {
    if (!content) {
        const Markup source = markup ? Markup::Parse(text) : Markup::Plain(text);
        content = Content{source, Shape(source)};
    }
    return *content;
}

ShapedText Label::Shape(const Markup& source) const {
    return ShapedText::Shape(source.Text(), font ? *font : *Font::Default(), style, rightToLeft);
}

Rect Label::Area() const {
    return GetObject() && GetRect() ? GetRect()->LocalRect() : Rect();
}

} // namespace topsix
