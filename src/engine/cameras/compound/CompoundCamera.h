#pragma once

#include "engine/cameras/CameraSwitcher.h"

namespace topsix {

/// A virtual camera made of those on its object's children.
class CompoundCamera : public VirtualCameraBase {
protected:
    /// Those that are switched on, in order.
    std::vector<VirtualCameraBase*> Children() const;
    /// For when there is no child to show.
    CameraPose OwnPose() const;

    REFLECT(CompoundCamera, VirtualCameraBase)
};

/// A compound camera that shows one of its children at a time.
class ChoosingCamera : public CompoundCamera {
public:
    /// From one child to the next.
    CameraBlend blend;

    CameraPose Pose(float aspect) const override;
    void Restart() override;
    void Advance(float deltaTime, float aspect) override;

protected:
    /// The child to show after so many seconds of being live. Null keeps the one that shows, or else the first.
    virtual VirtualCameraBase* Choose(float seconds, float aspect) const = 0;

private:
    VirtualCameraBase* Wanted(float aspect) const;

    CameraSwitcher switcher;
    float liveFor = 0;

    REFLECT(ChoosingCamera, CompoundCamera, FIELDS(blend))
};

} // namespace topsix
