#include "engine/ui/graphics/ShapeGraphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/drawing/Painter.h"

namespace topsix {

void ShapeGraphic::Paint(Painter& painter) {
    ShapePaint paint{.rect = GetRect()->LocalRect(),
                     .bottomColor = OverColor(gradient.bottom),
                     .topColor = OverColor(gradient.top),
                     .outlineWidth = outline.width,
                     .outlineColor = outline.color};
    SetFigure(paint);

    ShapePaint behind = paint;
    behind.rect.min.y -= shadow.distance;
    behind.bottomColor = behind.topColor = behind.outlineColor = shadow.color;
    behind.lipHeight = 0;
    behind.softness = shadow.softness;
    painter.Shape(behind);
    painter.Shape(paint);
}

Color ShapeGraphic::OverColor(Color overlay) const {
    const float alpha = overlay.a + color.a * (1 - overlay.a);
    return alpha > 0 ? Lerp(color, overlay, overlay.a / alpha).WithAlpha(alpha) : color;
}

} // namespace topsix
