/*
 * Keeps this rectangle on top of the game area, across two canvases. OnFrame compares the area's
 * world rectangle with the one last copied and requests a layout only when they differ;
 * UpdateLayout then matches scale, size and position and records the new rectangle, which stops
 * further requests.
 */
#include "match/cameras/GameAreaLayout.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "match/cameras/MatchCameraArea.h"

namespace topsix::Uis::MatchCameraAreas {

const RectTransform* GameAreaLayout::GameArea() const {
    const Handle<MatchCameraArea> area = MatchCameraArea::Instance();
    const RectTransform* gameArea = area ? area->GameAreaRectTransform().Get() : nullptr;
    return gameArea && gameArea->GetObject()->IsActive() ? gameArea : nullptr;
}

void GameAreaLayout::OnFrame() {
    const RectTransform* gameArea = GameArea();
    if (gameArea && gameArea->WorldRect() != copied)
        MarkLayoutDirty();
}

void GameAreaLayout::UpdateLayout() {
    const RectTransform* gameArea = GameArea();
    if (!gameArea)
        return;
    RectTransform& rect = *GetRect();
    const RectTransform* parent = rect.ParentRect();
    const float parentScale = parent ? parent->GetObject()->WorldScale().x : 1;
    SceneObject& object = *GetObject();
    // Dividing by the parent's scale cancels what this object inherits: area 0.5 under a parent of
    // 0.25 gives a local 2, and 2 × 0.25 is 0.5 again.
    object.SetLocalScale(gameArea->GetObject()->WorldScale() / (parentScale != 0 ? parentScale : 1));
    rect.SetSize(gameArea->Size());
    // Each pivot may lie elsewhere in its rectangle: the same point of both goes to the same place.
    const Rect world = copied = gameArea->WorldRect();
    object.SetPosition(Vec3(world.PointAt(rect.Pivot()), gameArea->GetObject()->Position().z));
}

} // namespace topsix::Uis::MatchCameraAreas
