/*
 * Carries out one change of camera. `Play` hands the blend settings to the brain, puts the
 * outgoing camera on standby and makes the incoming one current, then either finishes at once or
 * starts a routine that counts the time. That count is separate from the brain's blend: `Kill`
 * stops only the count, and `UpdateDuration` alters only the blend.
 */
#include "framework/cameras/Transition.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "framework/cameras/VorlaCamera.h"

namespace topsix::VorlaCameras {

Ref<Transition> Transition::Create(float duration, const BlendShape& shape) {
    auto transition = std::make_shared<Transition>();
    transition->duration = duration;
    transition->style = shape.style;
    transition->curve = shape.curve;
    return transition;
}

void Transition::Play(ManagedCamera* managedCameraOut, ManagedCamera* managedCameraIn, Callback<> whenDone) {
    callback = std::move(whenDone);
    progression = 0;
    // Set before either priority changes, so that a switch they cause finds these settings.
    VorlaCamera::Instance()->rigBrain->defaultBlend = {style, duration, curve};
    if (managedCameraOut) {
        managedCameraOut->Deactivate();
        managedCameraOut->RigVirtualCameraBase()->priority = ManagedCamera::standbyPriority;
    }
    if (managedCameraIn) {
        managedCameraIn->Activate();
        managedCameraIn->RigVirtualCameraBase()->priority = ManagedCamera::currentPriority;
    }
    if (managedCameraOut && managedCameraIn && duration > 0)
        CallbackEndRigBlend();
    else
        Finish();
}

void Transition::CallbackEndRigBlend() {
    // The length is captured, so a later change of `duration` does not move the callback. With a
    // length of 2, one second gives a progression of 0.5.
    const auto step = [self = Handle(this), start = Time::UnscaledNow(), length = duration] {
        if (!self)
            return false;
        self->progression = static_cast<float>(Time::UnscaledNow() - start) / length;
        if (self->progression < 1)
            return true;
        // Nothing may use `self` after this, since the callback can destroy it.
        self->Finish();
        return false;
    };
    callbackEndRigBlend = Routine::Start(VorlaCamera::Instance(), step);
}

void Transition::Finish() {
    progression = 1;
    // This may start the next transition, which destroys this one.
    callback.InvokeOnce();
}

void Transition::Kill(bool invokeCallback) {
    if (progression >= 1)
        return;
    callbackEndRigBlend.Stop();
    if (invokeCallback)
        callback.InvokeOnce();
}

void Transition::UpdateDuration(float newDuration, UpdateDurationTypes updateDurationType) const {
    RunningBlend* blend = VorlaCamera::Instance()->rigBrain->ActiveBlend();
    if (!blend)
        return;
    const float remaining = blend->duration - blend->elapsed;
    if ((updateDurationType == UpdateDurationTypes::Shorter && newDuration > remaining) ||
        (updateDurationType == UpdateDurationTypes::Longer && newDuration < remaining))
        return;
    // Scaled while the old duration is still there. A blend 0.5 into 2 seconds that gets 4 moves
    // to 1, still a quarter of the way.
    blend->elapsed *= newDuration / blend->duration;
    blend->duration = newDuration;
}

void Transition::Check(const Checker& check) const {
    check.NotNegative(duration);
}

} // namespace topsix::VorlaCameras
