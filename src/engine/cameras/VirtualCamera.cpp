/*
 * Builds a shot in two steps: the position, which a subclass may override, then the turn towards
 * `lookAt`, done by an enabled composer or else by looking straight at the centre.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/assets/Checker.h"
#include "engine/cameras/Composer.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

CameraPose VirtualCamera::Pose(float aspect) const {
    CameraPose pose{Position(), GetObject()->Rotation(), fieldOfView};
    if (!lookAt)
        return pose;
    // The composer needs the position already in the pose, and may change the field of view as
    // well as the rotation.
    if (const auto* composer = GetComponent<Composer>(); composer && composer->IsEnabled())
        composer->Aim(pose, *lookAt, aspect);
    else
        pose.rotation = LookRotation(TargetGroup::CenterOf(*lookAt) - pose.position);
    return pose;
}

Vec3 VirtualCamera::Position() const {
    if (const auto* follower = GetComponent<Follower>(); follower && follower->IsEnabled() && follow)
        return TargetGroup::CenterOf(*follow) + follower->followOffset;
    return GetObject()->Position();
}

void VirtualCamera::Check(const Checker& check) const {
    check.Between(fieldOfView, 1, 179);
}

} // namespace topsix
