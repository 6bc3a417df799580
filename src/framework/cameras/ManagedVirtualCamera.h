#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "framework/cameras/ManagedCamera.h"

namespace topsix {

/// Manages a plain virtual camera: the base of the game's own cameras.
class ManagedVirtualCamera : public ManagedCamera {
public:
    Handle<VirtualCamera> RigVirtualCamera() const { return GetComponent<VirtualCamera>(); }

    REFLECT(ManagedVirtualCamera, ManagedCamera)
};

} // namespace topsix
