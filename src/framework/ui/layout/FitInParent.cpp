/*
 * Scales an object by the smaller of its width and height ratios to the parent, leaving its own
 * size as it is.
 */
#include "framework/ui/layout/FitInParent.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

void FitInParent::Arrange(Axis) {
    const Vec2 own = GetRect()->Size();
    const Vec2 room = Handle(GetRect()->ParentRect())->Size();
    if ((!fitInWidth && !fitInHeight) || std::min({own.x, own.y, room.x, room.y}) <= 0)
        return;
    // An axis that is switched off counts as infinity and so never wins. 200 x 100 in a room of
    // 100 x 100 gives min(0.5, 1) = 0.5.
    const float scale = std::min(fitInWidth ? room.x / own.x : infinity, fitInHeight ? room.y / own.y : infinity);
    GetObject()->SetLocalScale(scaleRange.Clamp(scale));
}

} // namespace topsix
