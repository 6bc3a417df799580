/*
 * Blends the poses of the children with a positive weight, while restarts and time reach all
 * enabled children, so that one is up to date when its weight rises.
 */
#include "engine/cameras/compound/MixingCamera.h"

#include "engine/scene/SceneObject.h"

namespace topsix {

CameraPose MixingCamera::Pose(float aspect) const {
    CameraPose mean = OwnPose();
    float total = 0;
    for (const VirtualCameraBase* child : Children()) {
        const int place = child->GetObject()->SiblingIndex();
        if (const float weight = place < std::ssize(weights) ? weights[place] : 0; weight > 0) {
            total += weight;
            // A running mean: with weights 1 and 3, the first step mixes by 1/1 and replaces the
            // own pose, the second by 3/4.
            mean = Mix(mean, child->Pose(aspect), weight / total);
        }
    }
    return mean;
}

void MixingCamera::Restart() {
    for (VirtualCameraBase* child : Children())
        child->Restart();
}

void MixingCamera::Advance(float deltaTime, float aspect) {
    for (VirtualCameraBase* child : Children())
        child->Advance(deltaTime, aspect);
}

} // namespace topsix
