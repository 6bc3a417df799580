#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace topsix {

/// The parts of the UI shader, as flags. A software driver pays for every line of a shader at every pixel, branches
/// not taken included, so each batch is drawn by a program that has only the parts it needs.
namespace UiFeature {
constexpr unsigned box = 1, curve = 2, glyph = 4, picture = 8, maskOrShine = 16;
constexpr int count = 5;
} // namespace UiFeature

/// A corner of a quad of the UI. Lengths are in pixels, and colours are premultiplied.
struct UiVertex {
    /// The shader has the same numbers.
    enum Kind { Plain, Box, Ellipse, Hexagon, Ring, Glyph, Picture, Silhouette };

    Vec3 position{0};
    /// A place in the texture, or relative to the centre of the figure.
    Vec2 point{0};
    Color color;

    /// The kind, the outline's width, one over the width of the edge, and the lip's height.
    Vec4 style{Plain, 0, 1, 0};
    /// Half the figure's size; for a glyph, the span of the atlas's distances and how far the edge moves out.
    Vec2 extent{0};
    /// The corners' radii; for a ring, half its thickness and the sine and cosine of half its angle.
    Vec4 radii{0};
    Color outlineColor = Color::Clear();
    Color lipColor = Color::Clear();

    /// The place relative to the mask's centre, then across the shine's band (-1 to 1), then the shine's strength.
    Vec4 effects{0};
    Vec2 maskExtent{1e6f};
    Vec4 maskRadii{0};
};

} // namespace topsix
