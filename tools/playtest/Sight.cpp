/*
 * Reads the scene for the texts that show and the objects that a tap can reach. A text has to pass
 * the checks in IsVisible, which leave out whether something covers it. Tap targets are running
 * press handlers for which Reach finds a point, and that point is handed on as the place to touch.
 */
#include "Sight.h"

#include "engine/core/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/pointers/PointerHandlers.h"
#include "engine/ui/pointers/Reach.h"

namespace topsix::playtest {
namespace {

constexpr float faintestAlpha = 0.01f;

bool Overlap(const Rect& a, const Rect& b) {
    // Boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 are apart.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// Whether neither the screen's edges nor a mask cut all of it away.
bool IsInView(const SceneObject& object, const Canvas& canvas) {
    const Rect box = object.GetRect()->WorldRect();
    // The step up comes before the test, so an object's own mask is not held against it, while one
    // on the canvas is. The canvas must be the object's own or lie above it, or the climb would
    // run past the root.
    for (const SceneObject* above = &object; above != canvas.GetObject();) {
        above = above->Parent();
        if (Mask::On(*above) && !Overlap(box, above->GetRect()->WorldRect()))
            return false;
    }
    return Overlap(box, {Vec2(0), Vec2(App().Display().width, App().Display().height)});
}

bool IsVisible(const Graphic& graphic) {
    const SceneObject& object = *graphic.GetObject();
    const Canvas* canvas = Canvas::Of(object);
    const Vec3 scale = object.WorldScale();
    // The tests for a canvas and a rect come before IsInView, which uses both. Alphas multiply: a
    // colour at 0.5 in a group at 0.01 gives 0.005 and counts as unseen. Only overlay canvases are
    // held against the display's pixels.
    return graphic.IsRunning() && canvas && object.GetRect() && scale.x != 0 && scale.y != 0 &&
           graphic.color.a * CanvasGroup::EffectOn(&object).alpha >= faintestAlpha &&
           (!canvas->IsOverlay() || IsInView(object, *canvas));
}

} // namespace

std::vector<Text> VisibleTexts() {
    std::vector<Text> texts;
    for (const Label* label : Scenes::FindAll<Label>())
        if (IsVisible(*label) && !label->Text().empty())
            texts.push_back({label->GetObject(), label->ShownText()});
    return texts;
}

std::vector<Tappable> Tappables() {
    std::vector<SceneObject*> candidates;
    for (SceneObject* root : Scenes::Roots())
        root->Visit([&](SceneObject& object) {
            if (HasRunning<PressHandler>(object))
                candidates.push_back(&object);
        });
    std::vector<Tappable> tappables;
    for (SceneObject* object : candidates)
        if (const Reach reach = Reach::ForTap(*object); reach.point)
            tappables.push_back({object, *reach.point});
    return tappables;
}

} // namespace topsix::playtest
