#include "engine/ui/pointers/HitTest.h"

#include "engine/ui/RunningComponents.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/layout/Layout.h"

namespace topsix {
namespace {

template <class Shape>
bool Covers(const Shape& shape, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(*shape.GetObject(), screenPoint);
    return local && shape.Contains(*local);
}

bool Catches(const SceneObject& object, Vec2 screenPoint) {
    bool catches = false;
    ForEachRunning<Graphic>(object, [&](const Graphic& graphic) {
        catches |= graphic.catchesPointers && Covers(graphic, screenPoint) && !graphic.IsDoomed();
    });
    return catches;
}

/// Goes against the order of drawing, so the first hit is the topmost.
SceneObject* HitWithin(SceneObject& object, Vec2 screenPoint, CanvasGroup::Effect onParent) {
    const CanvasGroup::Effect groups = CanvasGroup::EffectOn(object, onParent);
    if (const Mask* mask = Mask::On(object); !mask || Covers(*mask, screenPoint)) {
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
            if ((*child)->IsActive() && !Canvas::On(**child))
                if (SceneObject* hit = HitWithin(**child, screenPoint, groups))
                    return hit;
    }
    return groups.blocksPointers && Catches(object, screenPoint) ? &object : nullptr;
}

} // namespace

SceneObject* HitTest(Vec2 screenPoint) {
    Layout::Flush();
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        SceneObject& object = *(*canvas)->GetObject();
        if (SceneObject* hit = HitWithin(object, screenPoint, CanvasGroup::EffectOn(object.Parent())))
            return hit;
    }
    return nullptr;
}

} // namespace topsix
