#pragma once

#include "engine/cameras/VirtualCamera.h"

namespace topsix {

/// A virtual camera that stands on a sphere around what it follows, or else around what it looks at.
class OrbitCamera : public VirtualCamera {
public:
    float distance = 10;
    /// In degrees. With both at 0 it faces along the world's z axis; a positive elevation looks down.
    float heading = 0;
    float elevation = 20;

    void Check(const Checker& check) const;

private:
    Vec3 Position() const override;

    REFLECT(OrbitCamera, VirtualCamera, FIELDS(distance, heading, elevation))
};

} // namespace topsix
