/*
 * Turns paint calls into vertices and hands them to the batches. `Begin` must come first, as it
 * stores the transform, alpha, mask and shine that the later calls read. Each paint call then
 * collects its corners in `stroke` through `AddCorner`, and `EndStroke` drops what cannot be seen,
 * picks the shader features, adds the rest to a batch and empties `stroke` for the next call.
 */
#include "engine/ui/drawing/BatchPainter.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

/// The figure's measures in pixels.
UiVertex FigureOf(const ShapePaint& shape, float scale) {
    UiVertex vertex;
    // The third value is the steepness of the edge, whose fade is never narrower than one pixel.
    vertex.style = {UiVertex::Box, shape.outlineWidth * scale, 1 / std::max(shape.softness * scale, 1.f),
                    shape.lipHeight * scale};
    vertex.extent = shape.rect.size * (scale / 2);
    const float shorter = std::min(vertex.extent.x, vertex.extent.y);
    switch (shape.figure) {
    case ShapePaint::Figure::Box: break;
    case ShapePaint::Figure::Ellipse: vertex.style.x = UiVertex::Ellipse; break;
    case ShapePaint::Figure::Hexagon:
        vertex.style.x = UiVertex::Hexagon;
        // Keeps the hexagon regular at most: half a width of 50 allows half a height of about
        // 43.3.
        vertex.extent.y = std::min(vertex.extent.y, vertex.extent.x * std::sqrt(0.75f));
        break;
    case ShapePaint::Figure::Ring:
        vertex.style.x = UiVertex::Ring;
        vertex.extent = Vec2(shorter);
        // Sine and cosine of half the arc's angle: an amount of 0.25 is an arc of 90 degrees, so
        // both are about 0.71.
        vertex.radii = {std::min(shape.thickness * scale, shorter) / 2, std::sin(shape.amount * pi),
                        std::cos(shape.amount * pi), 0};
        return vertex;
    }
    // The hexagon may have cut the height after `shorter` was taken, so the height is looked at
    // again.
    vertex.radii = glm::clamp(shape.radii * scale, 0.f, std::min(shorter, vertex.extent.y));
    return vertex;
}

} // namespace

bool BatchPainter::Begin(const Mat4& localToWorld, float groupAlpha, const MaskClip* newClip, const ShineBand& band) {
    toWorld = localToWorld;
    alpha = groupAlpha;
    shine = band;
    // The mask is kept by pointer, so it must outlive the paint calls that follow.
    clip = newClip;
    scale = view.PixelsPerUnit(toWorld);
    clipScale = clip ? view.PixelsPerUnit(clip->toWorld) : 1;
    return scale > 1e-4f;
}

void BatchPainter::Quad(const QuadPaint& quad) {
    if (quad.color.a <= 0)
        return;
    UiVertex vertex;
    if (quad.texture)
        vertex.style.x = quad.silhouette ? UiVertex::Silhouette : UiVertex::Picture;
    Color color = Premultiplied(quad.color);
    // With premultiplied blending an alpha of 0 takes nothing away from what lies beneath, so the
    // colour is added to it.
    if (quad.additive)
        color.a = 0;
    for (int i = 0; i < 4; ++i)
        AddCorner(vertex, quad.corners[i], quad.uvs[i], color);
    EndStroke({quad.texture ? UiFeature::picture : 0, quad.texture});
}

void BatchPainter::Shape(const ShapePaint& shape) {
    const bool outlined = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
    const bool filled = shape.bottomColor.a > 0 || shape.topColor.a > 0;
    if (!(outlined || filled) || shape.rect.size.x <= 0 || shape.rect.size.y <= 0 || shape.amount <= 0)
        return;
    UiVertex vertex = FigureOf(shape, scale);
    vertex.outlineColor = Premultiplied(shape.outlineColor);
    vertex.lipColor = Premultiplied(shape.lipColor);
    // Room for the outline and the outer half of the soft edge, which the quad would otherwise cut
    // off.
    Rect area = shape.rect.Grown(shape.outlineWidth + std::max(shape.softness, 1 / scale) / 2);
    // Only at full group alpha may the covered part be left out, as a fading cover would let it
    // show.
    if (alpha >= 1)
        area.size.y = std::min(area.size.y, shape.coveredAbove - area.min.y);

    // The shader's arc is even about its top, so the ring is handed over turned by half its angle.
    const bool isRing = shape.figure == ShapePaint::Figure::Ring;
    const Vec2 turn = isRing ? Vec2(vertex.radii.z, vertex.radii.y) : Vec2(1, 0);
    const auto corners = QuadPaint::CornersOf(area);
    for (int i = 0; i < 4; ++i) {
        const Vec2 offset = (corners[i] - shape.rect.Center()) * scale;
        // At an amount of 0.25 the ring's top (0, r) becomes about (-0.71r, 0.71r), one end of the
        // shader's arc, so the ring starts at the top.
        AddCorner(vertex, corners[i], offset.x * turn + offset.y * Vec2(-turn.y, turn.x),
                  Premultiplied(i < 2 ? shape.bottomColor : shape.topColor));
    }
    if (shape.figure != ShapePaint::Figure::Box)
        return EndStroke({UiFeature::curve});
    // A backdrop's edges lie beyond the screen's, so its many pixels need no figure.
    const bool square = shape.radii == Vec4(0) && shape.lipHeight == 0 && shape.softness == 0;
    EndStroke({square && view.IsCoveredBy(shape.rect, toWorld) ? 0 : UiFeature::box});
}

void BatchPainter::Glyphs(std::span<const GlyphQuad> glyphs, const GlyphPaint& paint) {
    // Shadow, outline and face go into one stroke from back to front, so their order must stay.
    if (paint.shadowColor.a > 0 && paint.shadowOffset != Vec2(0))
        AddGlyphs(glyphs, paint, paint.shadowOffset, paint.outlineWidth, &paint.shadowColor);
    if (paint.outlineColor.a > 0 && paint.outlineWidth > 0)
        AddGlyphs(glyphs, paint, Vec2(0), paint.outlineWidth, &paint.outlineColor);
    AddGlyphs(glyphs, paint, Vec2(0), 0, nullptr);
    EndStroke({UiFeature::glyph, nullptr, paint.atlas});
}

void BatchPainter::AddGlyphs(std::span<const GlyphQuad> glyphs, const GlyphPaint& paint, Vec2 offset, float reach,
                             const Color* color) {
    // Tiny letters would fade out beyond the atlas's distances and show their quads, so their edge is steepened.
    // Huge ones would show the steps between the atlas's values, so theirs is spread over a few of those.
    constexpr float steepest = 255 / 2.5f;
    // With a spread of 4 and no reach this stays between 0.125 and 12.75. The small floor keeps
    // the divisor above 0 when the reach uses up the spread.
    const float sharpness =
        std::max(std::min(scale, steepest / (2 * paint.spread)), 0.5f / std::max(paint.spread - reach, 1e-3f));
    UiVertex vertex;
    vertex.style.x = UiVertex::Glyph;
    vertex.extent = Vec2(2 * paint.spread, reach) * sharpness;
    // The rim beyond the reach and one more pixel is trimmed: a spread of 4, a reach of 1 and a
    // scale of 2 leave 2.5 to cut.
    const float unusedMargin = std::max(paint.spread - reach - 1 / scale, 0.f);
    for (const GlyphQuad& glyph : glyphs) {
        // Outlines and shadows pile up and show through a fading face, so they fade faster than it does.
        const float fade = glyph.color.a * alpha;
        // A glyph alpha of 0.5 in a full group multiplies the layer's alpha by 0.5 * 0.25 = 0.125.
        const Color tint =
            Premultiplied(color ? color->WithAlpha(color->a * glyph.color.a * fade * fade) : glyph.color);
        // The texture position is measured in the untrimmed rectangle, so trimming does not
        // stretch the letter.
        for (const Vec2 corner : QuadPaint::CornersOf(glyph.rect.Grown(-unusedMargin)))
            AddCorner(vertex, corner + offset, glyph.uv.PointAt((corner - glyph.rect.min) / glyph.rect.size), tint);
    }
}

void BatchPainter::Ray(Vec2 origin, Vec2 left, Vec2 right, Color color) {
    // The beam is the corner of a large box, sheared so that the box's two edges are its sides.
    constexpr float large = 4096;
    const Vec2 toLeft = left - origin, toRight = right - origin;
    // Twice the triangle's area; divided by the length of a side, it gives the opposite corner's
    // distance from that side, in pixels.
    const float spanned = std::abs(toLeft.x * toRight.y - toLeft.y * toRight.x) * scale;
    UiVertex vertex;
    vertex.style.x = UiVertex::Box;
    vertex.extent = Vec2(large);
    const Vec2 tip(large + 0.5f);
    AddCorner(vertex, origin, tip, Premultiplied(color));
    AddCorner(vertex, left, tip - Vec2(0, spanned / glm::length(toRight)), Color::Clear());
    AddCorner(vertex, right, tip - Vec2(spanned / glm::length(toLeft), 0), Color::Clear());
    // Strokes are made of quads with four corners, so the triangle's last corner is doubled.
    stroke.push_back(stroke.back());
    EndStroke({UiFeature::box});
}

void BatchPainter::AddCorner(UiVertex vertex, Vec2 local, Vec2 point, Color color) {
    // Local z is 0, so the matrix's third column is left out.
    const Vec4 world = toWorld[0] * local.x + toWorld[1] * local.y + toWorld[3];
    vertex.position = world;
    vertex.point = point;
    vertex.color = color;
    vertex.effects = {0, 0, glm::dot(local - shine.center, shine.across), shine.strength};
    if (clip) {
        // Relative to the mask's centre and in pixels, so the mask spans from minus to plus
        // `maskExtent`.
        const Vec2 inMask = (Vec2(clip->fromWorld * world) - clip->rect.Center()) * clipScale;
        vertex.effects.x = inMask.x;
        vertex.effects.y = inMask.y;
        vertex.maskExtent = clip->rect.size * (clipScale / 2);
        vertex.maskRadii = clip->radii * clipScale;
    }
    stroke.push_back(vertex);
}

void BatchPainter::EndStroke(UiBatches::Material material) {
    Vec2 min(infinity), max(-infinity), minInMask(infinity), maxInMask(-infinity);
    for (const UiVertex& vertex : stroke) {
        Vec2 pixels;
        const bool inFront = view.ToPixels(vertex.position, pixels);
        // A corner that is not in front has no usable pixel position, so the bounds widen to the
        // whole screen.
        min = glm::min(min, inFront ? pixels : Vec2(0));
        max = glm::max(max, inFront ? pixels : view.size);
        minInMask = glm::min(minInMask, Vec2(vertex.effects));
        maxInMask = glm::max(maxInMask, Vec2(vertex.effects));
    }
    const Rect bounds = Rect::Between(glm::max(min, 0.f), glm::min(max, view.size));
    if (bounds.size.x > 0 && bounds.size.y > 0) {
        const Vec2 maskExtent = stroke.front().maskExtent;
        const Vec4 radii = stroke.front().maskRadii;
        // The gap between the stroke's furthest reach and the mask's edge, along each axis.
        const Vec2 room = maskExtent - glm::max(-minInMask, maxInMask);
        // Clear of the edges by half a pixel, and along one axis clear of the rounded corners too.
        // With an extent of 100 x 50 and radii of 20, a stroke that reaches 70 and 49 has room of
        // 30 and 1, so it needs no masking.
        const bool unclipped = std::min(room.x, room.y) >= 0.5f &&
                               std::max(room.x, room.y) >= std::max({radii.x, radii.y, radii.z, radii.w});
        if (!unclipped || shine.strength > 0)
            material.features |= UiFeature::maskOrShine;
        // A stroke wholly outside the mask is dropped.
        if (Rect::Between(minInMask, maxInMask).Overlaps(Rect::Between(-maskExtent, maskExtent)))
            batches.Add(material, stroke, bounds);
    }
    stroke.clear();
}

} // namespace topsix
