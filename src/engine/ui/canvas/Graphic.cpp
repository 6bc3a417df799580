/*
 * Tests points against the object's rectangle; without one, nothing is hit.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/scene/RectTransform.h"

namespace topsix {

bool Graphic::Contains(Vec2 localPoint) const {
    return GetRect() && GetRect()->LocalRect().Contains(localPoint);
}

} // namespace topsix
