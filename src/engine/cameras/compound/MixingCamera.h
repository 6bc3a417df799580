#pragma once

#include "engine/cameras/compound/CompoundCamera.h"

namespace topsix {

/// Shows the weighted mean of its children.
class MixingCamera : public CompoundCamera {
public:
    /// By the place of a child's object among its siblings. A child without one has none.
    std::vector<float> weights;

    CameraPose Pose(float aspect) const override;
    void Restart() override;
    void Advance(float deltaTime, float aspect) override;

    REFLECT(MixingCamera, CompoundCamera, FIELDS(weights))
};

} // namespace topsix
