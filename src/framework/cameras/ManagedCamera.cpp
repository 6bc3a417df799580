/*
 * Registers a scene camera with the shared VorlaCamera, switches its object on and off, and passes
 * transition requests on. Creation sets the active state and priority from whether the camera is
 * current, and may then ask for a transition; destruction takes the camera out again. The
 * transition overloads keep nothing here: they hand the root this camera as the target.
 */
#include "framework/cameras/ManagedCamera.h"

#include "framework/cameras/VorlaCamera.h"

namespace topsix {

Handle<VirtualCameraBase> ManagedCamera::RigVirtualCameraBase() const {
    return GetComponent<VirtualCameraBase>();
}

void ManagedCamera::OnCreate() {
    const Handle<VorlaCamera> root = VorlaCamera::Instance();
    root->AddManagedCamera(this);
    // An earlier creation hook of the same scene may have made it current already.
    const bool current = root->CurrentManagedCamera() == this;
    // Passing `true` makes Activate run its hook even if the camera is already marked active.
    if (stayActivate || current)
        Activate(true);
    else
        Deactivate();
    RigVirtualCameraBase()->priority = current ? currentPriority : standbyPriority;
    // Asked for last, once the camera is registered and has its starting priority.
    if (setCurrentAtAwake)
        Transition();
}

void ManagedCamera::OnDestroy() {
    // Asking for the instance here could make a new camera while the scene is being taken down.
    if (const Handle<VorlaCamera> root = VorlaCamera::Existing())
        root->RemoveManagedCamera(this);
}

void ManagedCamera::Activate(bool awake) {
    if (!activate || awake) {
        // The hook runs before the object is switched on, and `activate` still holds its old value
        // meanwhile.
        OnActivate();
        GetObject()->SetActive(true);
    }
    activate = true;
}

void ManagedCamera::Deactivate() {
    if (activate) {
        OnDeactivate();
        // With `stayActivate` the object remains on, yet the flag is cleared, so the next Activate
        // runs its hook again.
        if (!stayActivate)
            GetObject()->SetActive(false);
    }
    activate = false;
}

void ManagedCamera::Transition(Callback<> callback) {
    // The root's default is dereferenced without a test, so it must be set wherever a camera has
    // none of its own.
    Transition(defaultTransition ? *defaultTransition : *VorlaCamera::Instance()->defaultTransition,
               std::move(callback));
}

void ManagedCamera::Transition(const VorlaCameras::Transition& transition, Callback<> callback) {
    VorlaCamera::Instance()->Transition(this, transition, std::move(callback));
}

void ManagedCamera::Transition(float duration, Callback<> callback) {
    VorlaCamera::Instance()->Transition(this, duration, std::move(callback));
}

void ManagedCamera::Transition(float duration, const BlendShape& shape, Callback<> callback) {
    VorlaCamera::Instance()->Transition(this, duration, shape, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, Callback<> callback) {
    VorlaCamera::Instance()->TransitionBySpeed(this, speed, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, Callback<> callback) {
    VorlaCamera::Instance()->TransitionBySpeed(this, speed, maxDuration, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, const BlendShape& shape, Callback<> callback) {
    VorlaCamera::Instance()->TransitionBySpeed(this, speed, shape, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, const BlendShape& shape, Callback<> callback) {
    VorlaCamera::Instance()->TransitionBySpeed(this, speed, maxDuration, shape, std::move(callback));
}

} // namespace topsix
