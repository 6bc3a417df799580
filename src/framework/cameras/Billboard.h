#pragma once

#include "framework/cameras/VorlaCamera.h"

namespace topsix {

/// Keeps its object turned like the camera.
class Billboard : public Component {
    void OnFirstFrame() override { cameraTransform = VorlaCamera::Instance()->GetObject(); }
    void OnFrame() override { GetObject()->SetRotation(cameraTransform->Rotation()); }

    Handle<SceneObject> cameraTransform;

    REFLECT(Billboard, Component)
};

} // namespace topsix
