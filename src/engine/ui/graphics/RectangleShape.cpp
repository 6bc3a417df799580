/*
 * Reads and checks the corner radii, and adds them and the lip to the paint that
 * `ShapeGraphic::Paint` has begun.
 */
#include "engine/ui/graphics/RectangleShape.h"

#include "engine/ui/drawing/Paints.h"

namespace topsix {

bool RectangleShape::Corners::ReadShorthand(const Node& node, Reader&) {
    if (!node.IsScalar())
        return false;
    if (node.AsFloat() < 0)
        node.Expected("0 or more");
    *this = All(node.AsFloat());
    return true;
}

void RectangleShape::Corners::Check(const Checker& check) const {
    for (const float* corner : {&topLeft, &topRight, &bottomRight, &bottomLeft})
        check.NotNegative(*corner);
}

void RectangleShape::SetFigure(ShapePaint& paint) const {
    // The order differs from that of the fields. The lower corners must come first, since
    // `ShapeGraphic::Paint` takes `radii.x` and `radii.y` for them.
    paint.radii = {radius.bottomLeft, radius.bottomRight, radius.topRight, radius.topLeft};
    paint.lipHeight = lip.height;
    paint.lipColor = OverColor(lip.color);
}

} // namespace topsix
