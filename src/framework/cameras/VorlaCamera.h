#pragma once

#include "engine/cameras/CameraBrain.h"
#include "engine/render/scene/Camera.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/cameras/Shake.h"
#include "framework/core/singletons/Singleton.h"

#include <map>

namespace topsix {

/// The game's one rendering camera. It keeps one managed camera current, counts the wishes to show and hide layers,
/// and shakes the picture.
class VorlaCamera : public Singleton<VorlaCamera> {
public:
    using BlendShape = VorlaCameras::BlendShape;
    using UpdateDurationTypes = VorlaCameras::Transition::UpdateDurationTypes;

    /// Those of its object, which gets them at creation if it lacks them.
    Handle<Camera> camera;
    Handle<CameraBrain> rigBrain;
    Ref<VorlaCameras::Transition> defaultTransition = std::make_shared<VorlaCameras::Transition>();

    Handle<ManagedCamera> CurrentManagedCamera() const { return currentManagedCamera; }
    const std::vector<Handle<ManagedCamera>>& ManagedCameras() const { return managedCameras; }
    /// By its object's name, the newest first, or by order of registration. Logs an error when there is none.
    Handle<ManagedCamera> GetManagedCamera(std::string_view name) const;
    Handle<ManagedCamera> GetManagedCamera(int index) const;
    void AddManagedCamera(ManagedCamera* managedCamera);
    void RemoveManagedCamera(ManagedCamera* managedCamera);

    /// Blends to a camera and calls back when the time is over; at once when it is current already or there is none to
    /// come from. The callback of an unfinished earlier transition is dropped.
    void Transition(ManagedCamera* managedCamera, const VorlaCameras::Transition& transition, Callback<> callback = {});
    void Transition(ManagedCamera* managedCamera, float duration, Callback<> callback = {});
    void Transition(ManagedCamera* managedCamera, float duration, const BlendShape& shape, Callback<> callback);
    /// The same, for as long as the way takes at that speed.
    void TransitionBySpeed(ManagedCamera* managedCamera, float speed, Callback<> callback = {});
    void TransitionBySpeed(ManagedCamera* managedCamera, float speed, float maxDuration, Callback<> callback);
    void TransitionBySpeed(ManagedCamera* managedCamera, float speed, const BlendShape& shape, Callback<> callback);
    void TransitionBySpeed(ManagedCamera* managedCamera, float speed, float maxDuration, const BlendShape& shape,
                           Callback<> callback);
    /// Off while a screen covers the whole stage, which then need not be drawn.
    void SetStageDrawn(bool drawn);
    void UpdateCurrentTransitionDuration(float duration,
                                         UpdateDurationTypes updateDurationType = UpdateDurationTypes::Both);

    /// Each returns the running copy. Without a duration the shake loops until it is stopped.
    Handle<Shake> ShakePlay(const Shake& shake);
    Handle<Shake> ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent,
                            float speed);
    Handle<Shake> ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent,
                            float speed, float duration);
    void ShakeStopAll(bool immediate = false);

    /// Each layer has a count: above 0 it is drawn, below 0 it is not, and at 0 it is as it was authored.
    void AddManagedCullingMask(const std::vector<int>& layers) { SetManagedCullingMask(1, layers); }
    void RemoveManagedCullingMask(const std::vector<int>& layers) { SetManagedCullingMask(-1, layers); }
    /// Adds `value` to the counts.
    void SetManagedCullingMask(int value, const std::vector<int>& layers);

    void Check(const Checker& check) const;

private:
    void OnCreate() override;
    float DurationFromSpeed(const ManagedCamera* managedCamera, float speed, float maxDuration) const;
    void UpdateCullingMask();
    void ApplyShakes();

    Ref<VorlaCameras::Transition> currentTransition;
    Handle<ManagedCamera> currentManagedCamera;
    std::vector<Handle<ManagedCamera>> managedCameras;
    std::vector<Ref<Shake>> shakes;
    LayerMask defaultCullingMasks;
    /// The count of each layer.
    std::map<int, int> managedCullingMasks;

    REFLECT(VorlaCamera, Singleton, FIELDS(defaultTransition))
};

} // namespace topsix
