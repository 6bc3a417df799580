/*
 * While enabled, runs once in each Cameras phase: the switcher works out a pose, which is then
 * written to the object and its Camera. Enabling and disabling must name the same callback, or
 * Remove would not match what was added.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

void CameraBrain::OnEnable() {
    App().On(FramePhase::Cameras).Add({this, &CameraBrain::Drive});
}

void CameraBrain::OnDisable() {
    App().On(FramePhase::Cameras).Remove({this, &CameraBrain::Drive});
}

void CameraBrain::Drive() {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        return;
    switcher.Advance(VirtualCameraBase::Foremost(), defaultBlend, Time::Delta(), camera->Aspect());
    if (switcher.Live()) {
        GetObject()->SetPosition(switcher.Pose().position);
        GetObject()->SetRotation(switcher.Pose().rotation);
        camera->fieldOfView = switcher.Pose().fieldOfView;
    }
    // Also raised when no virtual camera is live, as long as the object has a Camera.
    Guarded([&] { onCameraMoved.Invoke(); });
}

} // namespace topsix
