#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/RandomSpan.h"

namespace topsix {

/// Where particles start, and how fast.
struct ParticleEmitter {
    /// With a size of 0 along one axis, a ball is a disc and a shell is a ring.
    enum class Shape { Ball, Shell, Box };
    REFLECT_NESTED_ENUM(Shape, Ball, Shell, Box)

    Shape shape = Shape::Ball;
    Vec3 size{0};
    Vec3 offset{0};
    Vec3 direction{0, 1, 0};
    /// How many degrees a particle may stray from `direction`; at 180 it goes any way.
    float spread = 0;
    RandomSpan speed;
    /// On top of that, away from the middle of the shape.
    RandomSpan outwardSpeed;

    /// Sets its position and velocity. On a ring, its phase says where.
    void Launch(Particle& particle, Random& random) const;

    void Check(const Checker& check) const;
    REFLECT(ParticleEmitter, void, FIELDS(shape, size, offset, direction, spread, speed, outwardSpeed))
};

} // namespace topsix
