/*
 * Places the camera around its hub and leaves the aiming to the inherited `Pose`.
 */
#include "engine/cameras/OrbitCamera.h"

#include "engine/assets/Checker.h"
#include "engine/cameras/TargetGroup.h"

namespace topsix {

Vec3 OrbitCamera::Position() const {
    const SceneObject* hub = follow ? follow : lookAt;
    if (!hub)
        return VirtualCamera::Position();
    // With both angles at 0 and a distance of 10, this is 10 behind the hub's centre along z.
    return TargetGroup::CenterOf(*hub) - Euler({elevation, heading, 0}) * axisForward * distance;
}

void OrbitCamera::Check(const Checker& check) const {
    check.Positive(distance);
    check.Between(elevation, -89, 89);
}

} // namespace topsix
