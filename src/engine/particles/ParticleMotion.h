#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Curve.h"
#include "engine/particles/Particle.h"

#include <span>

namespace topsix {

/// What moves particles once they are born.
struct ParticleMotion {
    /// Toward the ground, however the system is turned.
    float gravity = 0;
    /// The rate at which speed is lost. Falling levels off at `gravity / drag`.
    float drag = 0;
    /// Degrees a second around the system's y axis.
    float swirl = 0;
    /// The speed of a sideways swaying, as of a falling leaf.
    float flutter = 0;
    /// Times the velocity.
    Curve speedOverLife = Curve::Constant(1);

    /// Moves and ages them. `down` is in the system's space.
    void Advance(std::span<Particle> particles, float seconds, Vec3 down) const;

    void Check(const Checker& check) const;
    REFLECT(ParticleMotion, void, FIELDS(gravity, drag, swirl, flutter, speedOverLife))
};

} // namespace topsix
