/*
 * Moves a fill value on and shows it every frame as the bar's x scale, whether playing or not.
 * While playing, each step takes the larger of a steady creep and a smoothed move to the target.
 */
#include "framework/ui/widgets/LoadingBar.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/time/SmartTime.h"

namespace topsix {

namespace {

/// A frame that loading has drawn out must not make the bar leap.
constexpr float longestStep = 0.1f;

} // namespace

void LoadingBar::PlayProgression(float fakeDuration) {
    progressionFakeTime = fakeDuration;
    isProgressing = true;
    // Restarting the clock here keeps the time spent stopped out of the first step.
    progressionLastUpdate = SmartTime::Current();
}

void LoadingBar::ResetProgression() {
    progressionVelocity = progression = progressionTarget = 0;
    isProgressing = false;
}

void LoadingBar::Check(const Checker& check) const {
    check.Required(progressionBar);
    check.Between(progression, 0, 1);
}

void LoadingBar::OnFrame() {
    if (isProgressing)
        Advance();
    progressionBar->SetLocalScale({progression, 1, 1});
}

void LoadingBar::Advance() {
    const float last = std::exchange(progressionLastUpdate, SmartTime::Current());
    const float step = last > 0 ? std::min(progressionLastUpdate - last, longestStep) : 0;
    if (step <= 0)
        return;
    // A target below the fill counts as the fill itself, so it cannot pull the bar back.
    const float smoothed = SmoothDamp(progression, std::max(progression, progressionTarget), progressionVelocity,
                                      progressionSmoothTime, step);
    progression = Clamp01(progression + std::max(step / progressionFakeTime, smoothed - progression));
}

} // namespace topsix
