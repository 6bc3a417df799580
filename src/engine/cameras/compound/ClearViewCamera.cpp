/*
 * Casts a line from each child's own pose to the subject's centre, and picks among the children
 * whose line is free.
 */
#include "engine/cameras/compound/ClearViewCamera.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

VirtualCameraBase* ClearViewCamera::Choose(float, float aspect) const {
    if (!subject)
        return nullptr;
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* child : Children()) {
        const auto hit = Physics::LineCast(child->Pose(aspect).position, TargetGroup::CenterOf(*subject),
                                           {blockingLayers, TriggerQuery::Ignore});
        const bool clear = !hit || hit->collider->GetObject()->IsWithin(subject);
        // The strict `>` lets the earlier child win a tie, the reverse of `Foremost`.
        if (clear && (!best || child->priority > best->priority))
            best = child;
    }
    // Null when every view is blocked, which makes `Wanted` stay with the child that shows.
    return best;
}

} // namespace topsix
