/*
 * Makes the paint a hexagon, with the one corner radius in all four slots.
 */
#include "engine/ui/graphics/HexagonShape.h"

#include "engine/ui/drawing/Paints.h"

namespace topsix {

void HexagonShape::SetFigure(ShapePaint& paint) const {
    paint.figure = ShapePaint::Figure::Hexagon;
    paint.radii = Vec4(radius);
}

} // namespace topsix
