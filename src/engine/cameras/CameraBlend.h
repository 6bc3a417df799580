#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Curve.h"

namespace topsix {

/// "In" is the arrival at the new camera and "out" the leaving of the old one. `EaseIn` arrives softly and `EaseOut`
/// leaves softly; `HardIn` arrives at full speed and `HardOut` leaves at full speed.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };
REFLECT_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom)

/// How to get from one virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    /// In seconds of game time.
    float duration = 0.5f;
    /// For `Custom`: the new camera's weight, over 0 to 1.
    Curve curve = Curve::Linear(0, 0, 1, 1);

    float WeightAt(float progress) const;

    void Check(const Checker& check) const;
    REFLECT(CameraBlend, void, FIELDS(style, duration, curve))
};

/// A blend under way. Its time and duration may be changed.
struct RunningBlend : CameraBlend {
    float elapsed = 0;

    bool IsComplete() const { return style == BlendStyle::Cut || elapsed >= duration; }
};

} // namespace topsix
