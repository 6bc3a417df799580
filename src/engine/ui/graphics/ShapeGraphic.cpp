/*
 * Builds one paint from the fields, lets the subclass add its figure, and draws a recoloured copy
 * as the shadow before the shape itself.
 */
#include "engine/ui/graphics/ShapeGraphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/drawing/Painter.h"

namespace topsix {
namespace {

/// Whether the shadow shows only below the shape and around its lower corners.
bool HidesItsShadow(const ShapePaint& paint, const ShapeGraphic::Shadow& shadow) {
    // A translucent fill or outline would let the shadow show through. An outline of no width does
    // not count.
    const bool opaque =
        paint.bottomColor.a >= 1 && paint.topColor.a >= 1 && (paint.outlineWidth == 0 || paint.outlineColor.a >= 1);
    return opaque && paint.figure == ShapePaint::Figure::Box && shadow.softness == 0 && shadow.distance >= 0;
}

} // namespace

void ShapeGraphic::Paint(Painter& painter) {
    ShapePaint paint{.rect = GetRect()->LocalRect(),
                     .bottomColor = OverColor(gradient.bottom),
                     .topColor = OverColor(gradient.top),
                     .outlineWidth = outline.width,
                     .outlineColor = outline.color};
    // Comes before the copy below, so that the shadow gets the same figure.
    SetFigure(paint);

    ShapePaint behind = paint;
    behind.rect.min.y -= shadow.distance;
    behind.bottomColor = behind.topColor = behind.outlineColor = shadow.color;
    behind.lipHeight = 0;
    behind.softness = shadow.softness;
    // With lower radii of 12 and 8 the shape hides its shadow from 12 above its bottom edge
    // upward.
    if (HidesItsShadow(paint, shadow))
        behind.coveredAbove = paint.rect.min.y + std::max(paint.radii.x, paint.radii.y);
    painter.Shape(behind);
    painter.Shape(paint);
}

// Alpha here is not premultiplied, hence the division. Half-opaque on half-opaque gives an alpha
// of 0.75, with the overlay weighing 0.5 / 0.75, or two thirds. When both are clear there is
// nothing to divide by, and `color` stays.
Color ShapeGraphic::OverColor(Color overlay) const {
    const float alpha = overlay.a + color.a * (1 - overlay.a);
    return alpha > 0 ? Lerp(color, overlay, overlay.a / alpha).WithAlpha(alpha) : color;
}

} // namespace topsix
