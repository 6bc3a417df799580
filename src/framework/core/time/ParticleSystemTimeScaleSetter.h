/*
 * Applies a clock's scale to a particle system's simulation speed and start speed, and remembers
 * the unscaled start speed so that repeated calls do not compound.
 */
#pragma once

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/time/TimeScaleSetter.h"

#include <optional>

namespace topsix {

class ParticleSystemTimeScaleSetter : public TimeScaleSetter {
public:
    Handle<ParticleSystem> particleSystem;

    void Check(const Checker& check) const { check.Required(particleSystem); }

private:
    void OnTimeScaleChange(float scaleTime) override {
        // A multiplier that this has scaled already must not be taken for the default.
        if (particleSystem->startSpeedMultiplier != appliedMultiplier)
            defaultStartSpeedMultiplier = particleSystem->startSpeedMultiplier;
        // With a default of 4, a scale of 0.5 writes 2. The next call finds that same 2, keeps 4
        // as the default, and a scale of 1 brings 4 back.
        appliedMultiplier = particleSystem->startSpeedMultiplier = defaultStartSpeedMultiplier * scaleTime;
        particleSystem->simulationSpeed = scaleTime;
    }

    float defaultStartSpeedMultiplier = 1;
    // Empty until the first call, so the multiplier found then becomes the default.
    std::optional<float> appliedMultiplier;

    REFLECT(ParticleSystemTimeScaleSetter, TimeScaleSetter, FIELDS(particleSystem))
};

} // namespace topsix
