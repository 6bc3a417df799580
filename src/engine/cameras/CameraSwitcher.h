#pragma once

#include "engine/cameras/CameraBlend.h"
#include "engine/cameras/VirtualCameraBase.h"

namespace topsix {

/// Shows one virtual camera at a time, and blends when that changes. A camera that is left goes on moving during the
/// blend unless it is switched off. A blend that is cut short is left from where it had got to. With no camera to
/// come from, as when that was destroyed, the change is a cut.
class CameraSwitcher {
public:
    /// Once a frame. `blend` counts when `wanted` is a new camera.
    void Advance(VirtualCameraBase* wanted, const CameraBlend& blend, float deltaTime, float aspect);

    VirtualCameraBase* Live() const { return live; }
    /// As of the last `Advance`, if that had a camera.
    const CameraPose& Pose() const { return pose; }
    /// Null when there is none.
    RunningBlend* Blend() { return running.IsComplete() ? nullptr : &running; }

private:
    Handle<VirtualCameraBase> live;
    Handle<VirtualCameraBase> left;
    CameraPose leftPose;
    CameraPose pose;
    RunningBlend running{{BlendStyle::Cut}};
};

} // namespace topsix
