/*
 * Paints a sprite, or a plain area without one, as quads: first the outline's silhouettes, then
 * the picture over them. Both go through `PaintFilled`, which applies the same fractions to the
 * area and to the texture, so a partial fill crops the picture and does not squeeze it.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/drawing/Painter.h"

#include <cmath>

namespace topsix {
namespace {

/// An outline is the sprite's silhouette, stamped so many times around it.
constexpr int outlineStamps = 12;

/// Where a hand that has gone so many turns clockwise from the top meets the edge of the unit square.
Vec2 OnEdge(float turns) {
    const Vec2 hand(std::sin(turns * 2 * pi), std::cos(turns * 2 * pi));
    // Dividing by the longer component stretches the hand to the edge: an eighth of a turn gives
    // (1, 1), the top right corner.
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

// In fractions of the area, as a corner and a size. Leftward with 0.25 gives x from 0.75 to 1. The
// default also serves a full radial fill.
Rect UncoveredPart(Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::Leftward: return {{1 - amount, 0}, {amount, 1}};
    case Image::Fill::Upward: return {{0, 0}, {1, amount}};
    case Image::Fill::Downward: return {{0, 1 - amount}, {1, amount}};
    default: return {{0, 0}, {amount, 1}};
    }
}

} // namespace

void Image::Paint(Painter& painter) {
    Rect area = GetRect()->LocalRect();
    if (area.size.x <= 0 || area.size.y <= 0)
        return;
    if (sprite && keepAspect) {
        const Vec2 room = area.size / sprite->Size();
        // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2,
        // and becomes 100 by 100.
        const Vec2 size = sprite->Size() * std::min(room.x, room.y);
        area = {area.Center() - size / 2.f, size};
    }
    const float pixels = std::max(area.size.x, area.size.y) * painter.PixelsPerUnit();
    const TextureRegion region = sprite ? sprite->RegionFor(pixels) : TextureRegion();

    // The outline takes on the image's alpha too, so both fade together.
    QuadPaint quad{.color = outline.color.WithAlpha(outline.color.a * color.a), .texture = region.texture.get()};
    quad.silhouette = true;
    for (int i = 0; outline.width > 0 && i < outlineStamps; ++i) {
        const float angle = 2 * pi * i / outlineStamps;
        PaintFilled(painter, quad, {area.min + outline.width * Vec2(std::cos(angle), std::sin(angle)), area.size},
                    region.uv);
    }
    quad.silhouette = false;
    quad.color = color;
    PaintFilled(painter, quad, area, region.uv);
}

void Image::PaintFilled(Painter& painter, QuadPaint quad, const Rect& area, const Rect& uv) const {
    const auto paintPart = [&](const std::array<Vec2, 4>& fractions) {
        for (int i = 0; i < 4; ++i) {
            quad.corners[i] = area.PointAt(fractions[i]);
            // Only the texture is mirrored, so the fill keeps its direction.
            quad.uvs[i] = uv.PointAt(mirrored ? Vec2(1 - fractions[i].x, fractions[i].y) : fractions[i]);
        }
        painter.Quad(quad);
    };
    const float amount = Clamp01(fillAmount);
    if (fill != Fill::Radial || amount == 1)
        return paintPart(QuadPaint::CornersOf(UncoveredPart(fill, amount)));
    // Each step is a quad of up to a quarter turn: the centre and three points on the edge. The
    // middle one falls on a corner of the square, so the outline stays exact. With 0.3, the second
    // step has both later points at 0.3 and shrinks to a triangle. With 0, nothing is painted.
    for (float start = 0; start < amount; start += 0.25f)
        paintPart({Vec2(0.5f), OnEdge(start), OnEdge(std::min(start + 0.125f, amount)),
                   OnEdge(std::min(start + 0.25f, amount))});
}

} // namespace topsix
