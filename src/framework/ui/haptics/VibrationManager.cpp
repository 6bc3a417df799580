/*
 * Turns each kind of haptic feedback into one or more beats, all sent through `Play`. The first
 * beat rumbles at once and the others follow from a sequence in unscaled time. A new pattern
 * cancels what is left of the one before.
 */
#include "framework/ui/haptics/VibrationManager.h"

#include "framework/ui/haptics/VibrationSwitch.h"

namespace topsix {
namespace {

constexpr float secondsBetweenBeats = 0.12f;

} // namespace

void VibrationManager::HapticSelection() {
    Play({0.2f, 0.015f});
}

void VibrationManager::HapticSuccess() {
    Play({0.4f, 0.04f}, {{0.9f, 0.07f}});
}

void VibrationManager::HapticWarning() {
    Play({0.9f, 0.07f}, {{0.4f, 0.04f}});
}

void VibrationManager::HapticFailure() {
    Play({0.7f, 0.05f}, {{0.7f, 0.05f}, {1, 0.1f}});
}

void VibrationManager::HapticLightImpact() {
    Play({0.35f, 0.025f});
}

void VibrationManager::HapticMediumImpact() {
    Play({0.65f, 0.05f});
}

void VibrationManager::HapticHeavyImpact() {
    Play({1, 0.09f});
}

void VibrationManager::Play(Beat first, std::initializer_list<Beat> further) {
    laterBeats.Kill();
    // Tested after the kill, so that a call with the switch off still cancels waiting beats.
    if (!PerRun<VibrationSwitch>().isOn())
        return;
    App().Host().Rumble(first.strength, first.seconds);
    if (further.size() == 0)
        return;
    laterBeats = Sequence(this);
    laterBeats.SetUnscaled();
    // Each callback holds its own copy of the beat, because the list is gone once `Play` returns.
    for (const Beat beat : further)
        laterBeats.AppendInterval(secondsBetweenBeats).AppendCallback([beat] {
            App().Host().Rumble(beat.strength, beat.seconds);
        });
}

} // namespace topsix
