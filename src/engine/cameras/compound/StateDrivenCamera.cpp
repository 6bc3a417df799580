/*
 * Picks the first child whose object bears the name of the animator's current state; without a
 * match the shown child stays.
 */
#include "engine/cameras/compound/StateDrivenCamera.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

VirtualCameraBase* StateDrivenCamera::Choose(float, float) const {
    for (VirtualCameraBase* child : Children())
        if (animator && child->GetObject()->name == animator->StateName())
            return child;
    return nullptr;
}

} // namespace topsix
