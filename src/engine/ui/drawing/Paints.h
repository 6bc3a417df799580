#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <array>

namespace topsix {

class Texture;

/// A quad of one colour, or of a texture tinted by it.
struct QuadPaint {
    /// Bottom left, bottom right, top right, top left.
    static std::array<Vec2, 4> CornersOf(const Rect& rect) {
        return {rect.min, rect.PointAt({1, 0}), rect.Max(), rect.PointAt({0, 1})};
    }

    std::array<Vec2, 4> corners;
    Color color;
    const Texture* texture = nullptr;
    std::array<Vec2, 4> uvs = CornersOf({{0, 0}, {1, 1}});
    /// Adds light in place of covering what lies beneath.
    bool additive = false;
    /// Takes only the texture's alpha.
    bool silhouette = false;
};

/// One letter, with a margin of the whole spread around it. `uv.min` belongs to the rectangle's bottom left corner;
/// `uv.size` may be negative.
struct GlyphQuad {
    Rect rect;
    Rect uv;
    Color color;
};

/// How a run of letters is drawn from a gray atlas of signed distances, in which 0.5 is the edge and more is inside.
/// Lengths are in the graphic's units. The outline must stay below `spread`.
struct GlyphPaint {
    const Texture* atlas = nullptr;
    /// How far from the edge the atlas reaches 0.
    float spread = 1;
    /// Beyond the edge. Outline and shadow fade with each letter's alpha.
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();
    /// A copy of the outlined letter, behind the whole run.
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear();
};

/// A smooth-edged figure that fills a rectangle.
struct ShapePaint {
    /// A hexagon has its points to the left and right. A ring is a circle.
    enum class Figure { Box, Ellipse, Hexagon, Ring };

    Figure figure = Figure::Box;
    Rect rect;
    /// In the order of `QuadPaint::CornersOf`. A hexagon takes the first for all.
    Vec4 radii{0};
    /// How wide a ring's band is, and how much of it there is, clockwise from the top.
    float thickness = 0;
    float amount = 1;

    Color bottomColor, topColor;
    /// Outside the rectangle.
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();
    /// The band that shows along the bottom of a box when its face is raised by so much.
    float lipHeight = 0;
    Color lipColor = Color::Clear();
    /// The width over which the outer edge fades.
    float softness = 0;
    /// A promise that an opaque stroke will cover all above this height, so that a painter may save those pixels.
    float coveredAbove = infinity;
};

/// A band of light over what an object paints.
struct ShineBand {
    Vec2 center{0};
    /// Points across the band; its length is one over half the band's width.
    Vec2 across{0};
    float strength = 0;
};

} // namespace topsix
