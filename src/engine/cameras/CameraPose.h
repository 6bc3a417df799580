#pragma once

#include "engine/core/Math.h"

namespace topsix {

/// What a virtual camera asks of the real one.
struct CameraPose {
    Vec3 position{0};
    Quat rotation = noRotation;
    /// Vertical, in degrees.
    float fieldOfView = 35;
};

/// Part of the way from one pose to the other. Between two level cameras the horizon stays level.
CameraPose Mix(const CameraPose& from, const CameraPose& to, float t);

} // namespace topsix
