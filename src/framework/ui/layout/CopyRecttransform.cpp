/*
 * Carries anchors, pivot, size, world scale and world position from one rectangle to the other
 * once a frame, and skips frames in which either is unset or inactive.
 */
#include "framework/ui/layout/CopyRecttransform.h"

#include "engine/scene/SceneObject.h"

namespace topsix {

void CopyRecttransform::OnAfterFrame() {
    if (!rectTransformFrom || !rectTransformTo)
        return;
    const SceneObject& source = *rectTransformFrom->GetObject();
    SceneObject& target = *rectTransformTo->GetObject();
    if (!source.IsActive() || !target.IsActive())
        return;
    // Divides out the parent's scale: a source at world scale 2 under a parent at 0.5 needs a
    // local scale of 4.
    if (const float above = Handle(target.Parent())->WorldScale().x; above != 0)
        target.SetLocalScale(source.WorldScale().x / above);
    rectTransformTo->Set(rectTransformFrom->AnchorMin(), rectTransformFrom->AnchorMax(), rectTransformFrom->Pivot(),
                         rectTransformTo->AnchoredPosition(), rectTransformFrom->SizeDelta());
    // Last, since new anchors move it.
    target.SetPosition(source.Position());
}

} // namespace topsix
