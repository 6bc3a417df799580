#include "engine/ui/graphics/EllipseShape.h"

#include "engine/ui/drawing/Paints.h"

namespace topsix {

void EllipseShape::Check(const Checker& check) const {
    check.NotNegative(thickness);
    check.Between(fillAmount, 0, 1);
}

void EllipseShape::SetFigure(ShapePaint& paint) const {
    if (thickness > 0) {
        paint.figure = ShapePaint::Figure::Ring;
        paint.thickness = thickness;
        paint.amount = Clamp01(fillAmount);
    } else if (paint.rect.size.x == paint.rect.size.y) {
        // As a fully rounded box, a circle is drawn together with the rectangles.
        paint.radii = Vec4(paint.rect.size.x / 2);
    } else {
        paint.figure = ShapePaint::Figure::Ellipse;
    }
}

} // namespace topsix
