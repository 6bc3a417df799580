/*
 * Blends position and field of view in a straight line and the rotation angle by angle.
 */
#include "engine/cameras/CameraPose.h"

namespace topsix {

CameraPose Mix(const CameraPose& from, const CameraPose& to, float t) {
    if (t == 0 || t == 1)
        return t == 0 ? from : to;
    Vec3 angles = EulerAngles(from.rotation);
    const Vec3 endAngles = EulerAngles(to.rotation);
    // DeltaAngle takes the short way round: from 350 to 10 degrees is +20, so halfway is 360.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] += DeltaAngle(angles[axis], endAngles[axis]) * t;
    return {LerpUnclamped(from.position, to.position, t), Euler(angles),
            LerpUnclamped(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace topsix
