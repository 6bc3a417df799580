#pragma once

#include "engine/cameras/CameraSwitcher.h"
#include "engine/core/Callback.h"

namespace topsix {

/// Gives the `Camera` of its object the place and field of view of the live virtual camera, after the after-frame
/// hooks. While no virtual camera runs it leaves the camera alone.
class CameraBrain : public Component {
public:
    /// Read at the moment at which another camera goes live.
    CameraBlend defaultBlend;

    VirtualCameraBase* LiveCamera() const { return switcher.Live(); }
    /// Null when there is none.
    RunningBlend* ActiveBlend() { return switcher.Blend(); }

    /// Raised in every frame, once the camera has been moved.
    Callback<> onCameraMoved;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Drive();

    CameraSwitcher switcher;

    REFLECT(CameraBrain, Component, FIELDS(defaultBlend))
};

} // namespace topsix
