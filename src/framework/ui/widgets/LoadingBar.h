#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// A progress bar that never stands still while it plays: it creeps on by itself, and hurries to a higher target.
class LoadingBar : public Component {
public:
    /// From 0 to 1.
    float progressionTarget = 0.25f;

    /// Left alone, it would fill from empty in `fakeDuration` seconds.
    void PlayProgression(float fakeDuration = 5);
    void StopProgression() { isProgressing = false; }
    /// Empties and stops it.
    void ResetProgression();
    void SetProgression(float value) { progressionTarget = value; }

    void Check(const Checker& check) const;

private:
    void OnFrame() override;
    void Advance();

    /// Scaled on x, so its pivot is the end that stays.
    Handle<SceneObject> progressionBar;
    float progressionSmoothTime = 0.25f;
    float progression = 0.25f;

    float progressionVelocity = 0;
    float progressionFakeTime = 5;
    float progressionLastUpdate = 0;
    bool isProgressing = false;

    REFLECT(LoadingBar, Component, FIELDS(progressionBar, progressionSmoothTime, progression, progressionTarget),
            METHODS(PlayProgression))
};

} // namespace topsix
