#include "engine/ui/pointers/Reach.h"

#include "engine/core/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointers/HitTest.h"
#include "engine/ui/widgets/Selectable.h"

namespace topsix {
namespace {

constexpr float faintestAlpha = 0.01f;
/// Fractions of a rectangle, from the middle outward.
constexpr float samples[] = {0.5f, 0.3f, 0.7f, 0.05f, 0.95f};

/// Points all over the object's rectangle, then the middle of each graphic below it; those on the screen only.
std::vector<Vec2> PointsToTry(SceneObject& object) {
    const Rect screen{Vec2(0), Vec2(App().Display().width, App().Display().height)};
    std::vector<Vec2> points;
    const auto add = [&](const SceneObject& part, Vec2 fraction) {
        const RectTransform* rect = part.GetRect();
        const auto point = rect ? LocalToScreen(part, rect->LocalRect().PointAt(fraction)) : std::nullopt;
        if (point && screen.Contains(*point))
            points.push_back(*point);
    };
    for (const float y : samples)
        for (const float x : samples)
            add(object, {x, y});
    for (const Graphic* graphic : object.GetComponentsInChildren<Graphic>())
        if (graphic->catchesPointers)
            add(*graphic->GetObject(), Vec2(0.5f));
    return points;
}

template <class Handler>
Reach ReachFor(SceneObject& object) {
    if (!object.IsActive() || CanvasGroup::EffectOn(&object).alpha < faintestAlpha)
        return {{}, "hidden"};
    const SceneObject* target = NearestWithRunning<Handler>(&object);
    const Selectable* widget = target ? target->GetComponent<Selectable>() : nullptr;
    if (!target || (widget && !widget->IsInteractable()))
        return {{}, "inert"};

    Layout::Flush();
    const SceneObject* cover = nullptr;
    for (const Vec2 point : PointsToTry(object)) {
        SceneObject* hit = HitTest(point);
        if (NearestWithRunning<Handler>(hit) == target)
            return {point, ""};
        cover = cover ? cover : hit;
    }
    return {{}, cover ? "covered by " + cover->Path() : "out of reach"};
}

} // namespace

Reach Reach::ForTap(SceneObject& object) {
    return ReachFor<PressHandler>(object);
}

Reach Reach::ForDrag(SceneObject& object) {
    return ReachFor<DragHandler>(object);
}

} // namespace topsix
