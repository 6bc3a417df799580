/*
 * Ties the base `ManagedCamera` to five kinds of virtual camera, one subclass for each. The
 * subclasses hold no state and override nothing, so activation, priority and transitions run
 * entirely through the base. What each adds is an accessor that looks up the concrete component on
 * its own object at every call, so callers can reach settings that `RigVirtualCameraBase` does not
 * type. Each subclass is also listed in `AddManagedCameraTypes`.
 */
#pragma once

#include "engine/cameras/OrbitCamera.h"
#include "engine/cameras/compound/ClearViewCamera.h"
#include "engine/cameras/compound/MixingCamera.h"
#include "engine/cameras/compound/SequenceCamera.h"
#include "engine/cameras/compound/StateDrivenCamera.h"
#include "engine/scene/SceneObject.h"
#include "framework/cameras/ManagedCamera.h"

/// Managed cameras with a typed view of the other kinds of virtual camera.
namespace topsix {

class ManagedBlendListCamera : public ManagedCamera {
public:
    Handle<SequenceCamera> RigBlendListCamera() const { return GetComponent<SequenceCamera>(); }

    REFLECT(ManagedBlendListCamera, ManagedCamera)
};

class ManagedClearShot : public ManagedCamera {
public:
    Handle<ClearViewCamera> RigClearShot() const { return GetComponent<ClearViewCamera>(); }

    REFLECT(ManagedClearShot, ManagedCamera)
};

class ManagedFreeLook : public ManagedCamera {
public:
    Handle<OrbitCamera> RigFreeLook() const { return GetComponent<OrbitCamera>(); }

    REFLECT(ManagedFreeLook, ManagedCamera)
};

class ManagedMixingCamera : public ManagedCamera {
public:
    Handle<MixingCamera> RigMixingCamera() const { return GetComponent<MixingCamera>(); }

    REFLECT(ManagedMixingCamera, ManagedCamera)
};

class ManagedStateDrivenCamera : public ManagedCamera {
public:
    Handle<StateDrivenCamera> RigStateDrivenCamera() const { return GetComponent<StateDrivenCamera>(); }

    REFLECT(ManagedStateDrivenCamera, ManagedCamera)
};

} // namespace topsix
