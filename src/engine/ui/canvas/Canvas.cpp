/*
 * Keeps a list of the enabled canvases, fits root overlays to the screen, and finds the canvas of
 * an object and the order of drawing. Enabling puts a canvas on the list and disabling takes it
 * off; `FitAll` walks that list in two phases of a frame. Lookups climb the parents, and a nested
 * canvas takes its mode and scale from its root.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/core/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointers/Pointers.h"

#include <algorithm>

namespace topsix {
namespace {

struct Canvases : Tracked {
    Canvases() {
        // Before the frame's updates for the sake of a resized window, and after them for changed settings.
        App().On(FramePhase::SceneLoads).Add({this, &Canvases::FitAll});
        App().On(FramePhase::Cameras).Add({this, &Canvases::FitAll});
    }

    void FitAll() {
        // By index and with the size read anew, so that the loop bears a list that changes while a
        // canvas is fitted.
        for (std::size_t i = 0; i < running.size(); ++i)
            if (running[i])
                running[i]->FitToScreen();
    }

    std::vector<Handle<Canvas>> running;
};

Vec2 ScreenSize() {
    // At least one pixel each way, since a scale of 0 would end up as a divisor in `FitToScreen`.
    return glm::max(Vec2(App().Display().width, App().Display().height), 1.f);
}

/// Compares as objects come in the hierarchy.
std::vector<int> PlaceOf(SceneObject& object, const std::vector<SceneObject*>& roots) {
    if (!object.Parent())
        return {static_cast<int>(std::ranges::find(roots, &object) - roots.begin())};
    // Positions from the root down, compared item by item: {2} comes before its child {2, 0}, and
    // that before {2, 1} and {3}.
    std::vector<int> place = PlaceOf(*object.Parent(), roots);
    place.push_back(object.SiblingIndex());
    return place;
}

} // namespace

std::vector<Canvas*> Canvas::InDrawingOrder() {
    const std::vector<SceneObject*> roots = Scenes::Roots();
    std::vector<std::tuple<bool, int, std::vector<int>, Canvas*>> sorted;
    for (Canvas* canvas : PerRun<Canvases>().running)
        if (canvas && On(*canvas->GetObject()) == canvas)
            sorted.emplace_back(canvas->IsOverlay(), canvas->sortingOrder, PlaceOf(*canvas->GetObject(), roots),
                                canvas);
    // False sorts before true, so canvases in the world come first, then the lower `sortingOrder`,
    // then the earlier place.
    std::ranges::sort(sorted);

    std::vector<Canvas*> canvases;
    for (const auto& entry : sorted)
        canvases.push_back(std::get<Canvas*>(entry));
    return canvases;
}

Canvas* Canvas::On(const SceneObject& object) {
    return FindEnabled<Canvas>(object);
}

Canvas* Canvas::Of(const SceneObject& object) {
    Canvas* canvas = On(object);
    return canvas || !object.Parent() ? canvas : Of(*object.Parent());
}

const Canvas& Canvas::Root() const {
    // The search starts at the parent, as from this object it could find this canvas again and
    // never end.
    const Canvas* above = GetObject()->Parent() ? Of(*GetObject()->Parent()) : nullptr;
    return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = FindEnabled<CanvasScaler>(*Root().GetObject());
    return scaler && IsOverlay() ? scaler->ScaleFor(ScreenSize()) : 1;
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetRect();
    if (!rect || mode != Mode::Overlay || &Root() != this)
        return;
    SceneObject& object = *GetObject();
    const Vec3 scale(ScaleFactor());
    // A screen of 2160 x 4680 at a scale of 2 gives a rectangle of 1080 x 2340 units.
    const Vec2 size = ScreenSize() / scale.x;
    const bool resized = rect->Size() != size || object.LocalScale() != scale;
    if (!resized && rect->Pivot() == Vec2(0) && object.LocalPosition() == Vec3(0))
        return;
    // The scale comes first, since those who hear of the new size may ask for it.
    object.SetLocalScale(scale);
    rect->Set(Vec2(0), Vec2(0), Vec2(0), Vec2(0), size);
    object.SetLocalPosition(Vec3(0));
    if (resized)
        Layout::MarkAllDirty(object);
}

void Canvas::OnCreate() {
    if (!GetRect())
        GetObject()->AddComponent<RectTransform>();
    FitToScreen();
}

void Canvas::OnEnable() {
    PerRun<Canvases>().running.emplace_back(this);
    Pointers::Listen();
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(PerRun<Canvases>().running, this);
}

} // namespace topsix
