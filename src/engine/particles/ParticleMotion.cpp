/*
 * Moves particles through one step of any length: drag and gravity first, then flutter, swirl,
 * spin and ageing. It removes none, so the caller must deal with those past their lifetime.
 */
#include "engine/particles/ParticleMotion.h"

#include "engine/assets/Checker.h"

#include <cmath>

namespace topsix {

namespace {

constexpr float swaysPerSecond = 0.7f;

Vec3 Sway(const Particle& particle) {
    // The phase sets both the start and the pace, from 0.42 to 0.98 turns a second.
    const float angle = 2 * pi * (particle.phase + particle.age * swaysPerSecond * (0.6f + 0.8f * particle.phase));
    return {std::sin(angle), 0, std::cos(angle)};
}

} // namespace

void ParticleMotion::Advance(std::span<Particle> particles, float seconds, Vec3 down) const {
    // Gravity and drag are solved exactly, so that an effect has the same shape at every frame rate.
    const double rate = std::max<double>(drag, 1e-6), coast = -std::expm1(-rate * seconds) / rate;
    // `kept` equals exp(-rate * seconds). Without drag the tiny rate avoids a division by zero,
    // and `coasted` comes to about `seconds`.
    const float kept = 1 - rate * coast, coasted = coast;
    const Vec3 gained = down * gravity * coasted, fallen = down * gravity * float((seconds - coast) / rate);
    const Quat turn = AngleAxis(swirl * seconds, axisUp);
    for (Particle& particle : particles) {
        // This needs the velocity from before the step, so it must come before the next line. The
        // curve scales the movement only, not the stored velocity.
        particle.position += (particle.velocity * coasted + fallen) * speedOverLife.Evaluate(particle.Progress());
        particle.velocity = particle.velocity * kept + gained;
        if (flutter != 0)
            particle.position += Sway(particle) * flutter * seconds;
        if (swirl != 0) {
            particle.position = turn * particle.position;
            particle.velocity = turn * particle.velocity;
        }
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
}

void ParticleMotion::Check(const Checker& check) const {
    check.NotNegative(drag);
}

} // namespace topsix
