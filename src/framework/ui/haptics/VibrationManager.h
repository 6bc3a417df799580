#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

/// Plays all haptic feedback, on a device that can rumble and unless the player has switched it off. A new feedback
/// cuts off what is left of the one before.
class VibrationManager : public Singleton<VibrationManager> {
public:
    void HapticSelection();
    void HapticSuccess();
    void HapticWarning();
    void HapticFailure();
    void HapticLightImpact();
    void HapticMediumImpact();
    void HapticHeavyImpact();

private:
    struct Beat {
        float strength;
        float seconds;
    };

    void Play(Beat first, std::initializer_list<Beat> further = {});

    Sequence laterBeats;

    REFLECT(VibrationManager, Singleton)
};

} // namespace topsix
