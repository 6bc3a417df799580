#pragma once

#include "engine/ui/drawing/Paints.h"

#include <span>

namespace topsix {

/// What a `Graphic` paints with. Places and lengths are in the space of the graphic's object, colours have straight
/// alpha, and later strokes lie on top. The painter adds the object's place, the alpha of its groups and its masks.
/// A texture must live until the frame has been drawn.
class Painter {
public:
    virtual ~Painter() = default;

    /// How many pixels a unit of the object covers.
    virtual float PixelsPerUnit() const = 0;

    virtual void Quad(const QuadPaint& quad) = 0;
    virtual void Shape(const ShapePaint& shape) = 0;
    /// All shadows first, then all outlines, then the faces, so that joined letters merge.
    virtual void Glyphs(std::span<const GlyphQuad> glyphs, const GlyphPaint& paint) = 0;
    /// A smooth-sided beam from a point to two others, fading toward them.
    virtual void Ray(Vec2 origin, Vec2 left, Vec2 right, Color color) = 0;
};

} // namespace topsix
