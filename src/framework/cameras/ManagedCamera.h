#pragma once

#include "engine/cameras/VirtualCameraBase.h"
#include "framework/cameras/Transition.h"

namespace topsix {

/// Puts the virtual camera of its object under `VorlaCamera`, which keeps one current at a time. Author the object
/// active: it switches itself off when it is created, and is on only while it is current.
class ManagedCamera : public Component {
public:
    static constexpr int currentPriority = 1;
    static constexpr int standbyPriority = -1;
    using BlendShape = VorlaCameras::BlendShape;

    /// Without one, `VorlaCamera`'s is used.
    Ref<VorlaCameras::Transition> defaultTransition;
    /// Keeps the object on while the camera is not current.
    bool stayActivate = false;
    bool setCurrentAtAwake = false;

    Handle<VirtualCameraBase> RigVirtualCameraBase() const;

    bool IsActivated() const { return activate; }
    /// With `awake`, it goes through activation even if it counts as active.
    void Activate(bool awake = false);
    void Deactivate();

    /// Each makes this the current camera, like the operation of `VorlaCamera` with the same arguments.
    void Transition(Callback<> callback = {});
    void Transition(const VorlaCameras::Transition& transition, Callback<> callback = {});
    void Transition(float duration, Callback<> callback = {});
    void Transition(float duration, const BlendShape& shape, Callback<> callback);
    void TransitionBySpeed(float speed, Callback<> callback = {});
    void TransitionBySpeed(float speed, float maxDuration, Callback<> callback);
    void TransitionBySpeed(float speed, const BlendShape& shape, Callback<> callback);
    void TransitionBySpeed(float speed, float maxDuration, const BlendShape& shape, Callback<> callback);

protected:
    /// An override of one of these two calls it first.
    void OnCreate() override;
    void OnDestroy() override;

    /// Each runs just before the object is switched.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

private:
    bool activate = true;

    REFLECT(ManagedCamera, Component, FIELDS(defaultTransition, stayActivate, setCurrentAtAwake))
};

} // namespace topsix
