/*
 * Runs the rendering camera: which managed camera is current, how the picture shakes and which
 * layers are drawn. The `Transition` and `TransitionBySpeed` overloads all end in the one that
 * takes a transition asset, which plays a copy and remembers it as `currentTransition`. Shakes are
 * copied too, and are combined into a view override each time the brain has moved the camera.
 * Layer counts are applied on top of the mask stored in `OnCreate`, so that has to run before the
 * rest is used.
 */
#include "framework/cameras/VorlaCamera.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Checker.h"
#include "framework/core/extensions/Objects.h"
#include "platform/Log.h"

#include <algorithm>

namespace topsix {

void VorlaCamera::OnCreate() {
    Singleton::OnCreate();
    camera = GetOrAddComponent<Camera>(*GetObject());
    rigBrain = GetOrAddComponent<CameraBrain>(*GetObject());
    defaultCullingMasks = camera->cullingMask;
    // A shake pins the view, so it has to be worked out from where the brain has just put the camera.
    rigBrain->onCameraMoved.Add({this, &VorlaCamera::ApplyShakes});
}

void VorlaCamera::SetStageDrawn(bool drawn) {
    if (camera)
        camera->SetEnabled(drawn);
}

void VorlaCamera::Check(const Checker& check) const {
    check.Required(defaultTransition);
}

// Registration

Handle<ManagedCamera> VorlaCamera::GetManagedCamera(std::string_view name) const {
    // Registration appends, so walking backwards lets the newest of several cameras with the same
    // name win. Empty handles are skipped.
    for (auto found = managedCameras.rbegin(); found != managedCameras.rend(); ++found)
        if (*found && (*found)->GetObject()->name == name)
            return *found;
    Log::Error("Unable to find camera {}!", name);
    return {};
}

Handle<ManagedCamera> VorlaCamera::GetManagedCamera(int index) const {
    if (index >= 0 && index < std::ssize(managedCameras))
        return managedCameras[index];
    Log::Error("Unable to find camera at index {}!", index);
    return {};
}

void VorlaCamera::AddManagedCamera(ManagedCamera* managedCamera) {
    managedCameras.emplace_back(managedCamera);
}

void VorlaCamera::RemoveManagedCamera(ManagedCamera* managedCamera) {
    std::erase(managedCameras, managedCamera);
}

// Transitions

void VorlaCamera::Transition(ManagedCamera* managedCamera, const VorlaCameras::Transition& transition,
                             Callback<> callback) {
    // A transition still running towards this camera goes on with its own callback; the new
    // callback does not wait for it.
    if (managedCamera == currentManagedCamera) {
        callback.Invoke();
        return;
    }
    if (currentTransition)
        currentTransition->Kill();
    // All is in place before it plays, since a callback that comes at once may start the next transition.
    const Ref<VorlaCameras::Transition> playing = currentTransition = Assets::CopyOf(transition);
    // The new camera is stored before `Play` begins, so a callback already sees it as current.
    // `playing` keeps the copy alive if that callback replaces `currentTransition`.
    playing->Play(std::exchange(currentManagedCamera, managedCamera), managedCamera, std::move(callback));
}

void VorlaCamera::Transition(ManagedCamera* managedCamera, float duration, Callback<> callback) {
    Transition(managedCamera, duration, BlendStyle::EaseInOut, std::move(callback));
}

void VorlaCamera::Transition(ManagedCamera* managedCamera, float duration, const BlendShape& shape,
                             Callback<> callback) {
    Transition(managedCamera, *VorlaCameras::Transition::Create(duration, shape), std::move(callback));
}

void VorlaCamera::TransitionBySpeed(ManagedCamera* managedCamera, float speed, Callback<> callback) {
    TransitionBySpeed(managedCamera, speed, infinity, std::move(callback));
}

void VorlaCamera::TransitionBySpeed(ManagedCamera* managedCamera, float speed, float maxDuration, Callback<> callback) {
    TransitionBySpeed(managedCamera, speed, maxDuration, BlendStyle::EaseInOut, std::move(callback));
}

void VorlaCamera::TransitionBySpeed(ManagedCamera* managedCamera, float speed, const BlendShape& shape,
                                    Callback<> callback) {
    TransitionBySpeed(managedCamera, speed, infinity, shape, std::move(callback));
}

void VorlaCamera::TransitionBySpeed(ManagedCamera* managedCamera, float speed, float maxDuration,
                                    const BlendShape& shape, Callback<> callback) {
    Transition(managedCamera, DurationFromSpeed(managedCamera, speed, maxDuration), shape, std::move(callback));
}

// Measures from where the rendering camera is now, even in the middle of a blend. A target 10
// units away at speed 5 takes 2 seconds, or 1.5 if that is `maxDuration`. Without a target the
// result is 0, which makes the transition finish at once.
float VorlaCamera::DurationFromSpeed(const ManagedCamera* managedCamera, float speed, float maxDuration) const {
    if (!managedCamera)
        return 0;
    const Vec3 end = managedCamera->RigVirtualCameraBase()->Pose(camera->Aspect()).position;
    return std::fmin(glm::distance(end, GetObject()->Position()) / speed, maxDuration);
}

void VorlaCamera::UpdateCurrentTransitionDuration(float duration, UpdateDurationTypes updateDurationType) {
    if (currentTransition)
        currentTransition->UpdateDuration(duration, updateDurationType);
}

// Shakes

Handle<Shake> VorlaCamera::ShakePlay(const Shake& shake) {
    // Seeds and start time are set on the copy, so one authored shake can play several times at
    // once, each with its own wobble.
    Shake* running = shakes.emplace_back(Assets::CopyOf(shake)).get();
    running->Initialize();
    return running;
}

Handle<Shake> VorlaCamera::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, Vec3 moveExtent,
                                     Vec3 rotateExtent, float speed) {
    return ShakePlay(*Shake::Create(smooth, noise, moveExtent, rotateExtent, speed));
}

Handle<Shake> VorlaCamera::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, Vec3 moveExtent,
                                     Vec3 rotateExtent, float speed, float duration) {
    return ShakePlay(*Shake::Create(smooth, noise, moveExtent, rotateExtent, speed, duration));
}

void VorlaCamera::ShakeStopAll(bool immediate) {
    for (const Ref<Shake>& shake : shakes)
        shake->Stop(immediate);
}

void VorlaCamera::ApplyShakes() {
    if (shakes.empty())
        return;
    Mat4 displacement(1);
    for (const Ref<Shake>& shake : shakes)
        displacement = shake->ComputeMatrix() * displacement;
    // Done shakes go after the matrices are combined. When the last one goes, the reset below
    // still runs, which unpins the view before later calls return early.
    std::erase_if(shakes, [](const Ref<Shake>& shake) { return shake->IsDone(); });

    // Cleared first, so that `ViewMatrix` starts from the camera's own pose and displacements do
    // not pile up from frame to frame.
    camera->viewOverride.reset();
    // Mirroring on both sides carries the displacement into a view space with the opposite depth
    // direction: a shift of 0.2 along z becomes -0.2, while x and y stay the same.
    const Mat4 flipDepth = Compose(Vec3(0), noRotation, {1, 1, -1});
    if (!shakes.empty())
        camera->viewOverride = flipDepth * displacement * flipDepth * camera->ViewMatrix();
}

// Culling layers

void VorlaCamera::SetManagedCullingMask(int value, const std::vector<int>& layers) {
    // A layer without an entry starts at 0. Two adds and one removal leave 1, so the layer is
    // still drawn.
    for (const int layer : layers)
        managedCullingMasks[layer] += value;
    UpdateCullingMask();
}

void VorlaCamera::UpdateCullingMask() {
    // Starts from the stored mask, not the camera's present one, so a layer returns to its
    // authored state at 0. A mask set directly on the camera is overwritten here.
    LayerMask mask = defaultCullingMasks;
    for (const auto& [layer, count] : managedCullingMasks)
        if (count != 0)
            mask = count > 0 ? mask.With(layer) : mask.Without(layer);
    camera->cullingMask = mask;
}

} // namespace topsix
