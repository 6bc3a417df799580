#pragma once

#include "engine/assets/Asset.h"
#include "engine/cameras/CameraBlend.h"
#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace topsix {

class ManagedCamera;

namespace VorlaCameras {

/// A blend style or a curve, wherever either will do.
struct BlendShape {
    BlendShape(BlendStyle style) : style(style) {}
    BlendShape(Curve curve) : style(BlendStyle::Custom), curve(std::move(curve)) {}

    BlendStyle style;
    Curve curve;
};

/// A change from one managed camera to another. `VorlaCamera` plays a copy, so an authored one never changes.
class Transition : public Asset {
public:
    enum class UpdateDurationTypes { Both, Shorter, Longer };

    float duration = 0.5f;
    BlendStyle style = BlendStyle::EaseInOut;
    /// For the style `Custom`.
    Curve curve = Curve::Linear(0, 0, 1, 1);

    static Ref<Transition> Create(float duration, const BlendShape& shape = BlendStyle::EaseInOut);

    /// Calls back after `duration` seconds of unscaled time, or at once when either camera is missing.
    void Play(ManagedCamera* managedCameraOut, ManagedCamera* managedCameraIn, Callback<> callback = {});
    /// Stops waiting for the end; the blend itself goes on. A finished transition is left alone.
    void Kill(bool invokeCallback = false);
    /// Gives the running blend another length at the same progress. `Shorter` and `Longer` compare with the time that
    /// is left. The callback keeps its time.
    void UpdateDuration(float newDuration, UpdateDurationTypes updateDurationType = UpdateDurationTypes::Both) const;

    /// From 0 to 1.
    float Progression() const { return progression; }

    void Check(const Checker& check) const;

private:
    void CallbackEndRigBlend();
    void Finish();

    Callback<> callback;
    Routine callbackEndRigBlend;
    float progression = 0;

    REFLECT(Transition, Asset, FIELDS(duration, style, curve))
};

} // namespace VorlaCameras
} // namespace topsix
