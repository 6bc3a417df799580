/*
 * Turns the progress of a blend into the new camera's weight; the ease and hard styles share one
 * cubic and differ in the slopes at its ends.
 */
#include "engine/cameras/CameraBlend.h"

#include "engine/assets/Checker.h"
#include "engine/core/Math.h"

namespace topsix {

float CameraBlend::WeightAt(float progress) const {
    const float t = Clamp01(progress);
    // Runs from 0 to 1 with the given slopes at the two ends. arc(1, 0) at 0.5 is 0.5 + 0.25 * 0.5
    // = 0.625.
    const auto arc = [t](float startSlope, float endSlope) {
        return t * t * (3 - 2 * t) + t * (1 - t) * (startSlope * (1 - t) - endSlope * t);
    };
    switch (style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::EaseInOut: return arc(0, 0);
    case BlendStyle::EaseIn: return arc(1, 0);
    case BlendStyle::EaseOut: return arc(0, 1);
    case BlendStyle::HardIn: return arc(0, 3);
    case BlendStyle::HardOut: return arc(3, 0);
    case BlendStyle::Linear: return t;
    case BlendStyle::Custom: return curve.Evaluate(t);
    }
    return 1;
}

void CameraBlend::Check(const Checker& check) const {
    check.NotNegative(duration);
}

} // namespace topsix
