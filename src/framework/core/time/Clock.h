#pragma once

#include "engine/core/Callback.h"

#include <memory>

namespace topsix {

/// A sum of steps, and the last of them. The sum is a double so that small steps still count after hours.
struct Elapsed {
    double sum = 0;
    float delta = 0;

    float Current() const { return static_cast<float>(sum); }
    void Advance(float step) { sum += delta = step; }
};

/// A time of its own for a group of objects, which runs at `timeScale` times the game's.
class Clock : public Tracked {
public:
    explicit Clock(float timeScale = 1, bool onUpdate = true, bool onFixedUpdate = true);

    /// Assigning it raises nothing; only a fade does.
    float timeScale;
    /// Raised with the new scale at each step of a fade.
    Callback<float> onTimeScaleChange;

    float Current() const { return frames.Current(); }
    float Delta() const { return frames.delta; }
    float CurrentFixed() const { return steps.Current(); }
    float DeltaFixed() const { return steps.delta; }

    /// Takes the place of a running fade. The duration is in the game's time, not in this clock's.
    void TimeScaleFadeTo(float value, float duration);

private:
    Elapsed frames;
    Elapsed steps;
    /// The owner of the running fade, which ends with it.
    std::unique_ptr<Tracked> fade;
};

} // namespace topsix
