/*
 * Gives a new particle its starting position and velocity in the space of its system. A point is
 * drawn in a shape of unit reach and scaled to `size`; the velocity then joins a random direction
 * near `direction` with a push away from the middle.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/assets/Checker.h"

#include <cmath>

namespace topsix {

namespace {

/// In a shape that reaches 1 along each axis on which `size` is not 0.
Vec3 PointIn(ParticleEmitter::Shape shape, Vec3 size, float phase, Random& random) {
    // The first axis of size 0 makes a shell a ring, and evenly stepped phases land evenly around
    // it.
    for (int axis = 0; axis < 3 && shape == ParticleEmitter::Shape::Shell; ++axis) {
        if (size[axis] == 0) {
            Vec3 onRing(0);
            onRing[(axis + 1) % 3] = std::cos(2 * pi * phase);
            onRing[(axis + 2) % 3] = std::sin(2 * pi * phase);
            return onRing;
        }
    }
    // Points outside the unit ball are drawn again, which keeps the filling even. The sign
    // flattens axes of size 0.
    for (;;) {
        const Vec3 point =
            Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * glm::sign(size);
        if (shape == ParticleEmitter::Shape::Box || glm::dot(point, point) <= 1)
            return shape == ParticleEmitter::Shape::Shell ? Normalized(point) : point;
    }
}

Vec3 DirectionWithin(Vec3 axis, float spread, Random& random) {
    // Drawing the cosine, not the angle, covers the cap evenly: a spread of 180 draws from -1 to
    // 1, the whole sphere.
    const float along = random.Range(std::cos(Radians(spread)), 1.f);
    const float aside = std::sqrt(std::max(0.f, 1 - along * along)), turn = random.Range(0.f, 2 * pi);
    return FromToRotation(axisUp, axis) * Vec3(aside * std::cos(turn), along, aside * std::sin(turn));
}

} // namespace

void ParticleEmitter::Launch(Particle& particle, Random& random) const {
    // The point reaches 1 either way, so a size of 4 gives -2 to 2.
    const Vec3 point = PointIn(shape, size, particle.phase, random) * size / 2.f;
    particle.position = offset + point;
    particle.velocity = DirectionWithin(direction, spread, random);
    particle.velocity *= speed.Draw(random);
    particle.velocity += Normalized(point) * outwardSpeed.Draw(random);
}

void ParticleEmitter::Check(const Checker& check) const {
    check.Between(spread, 0, 180);
    check.That(direction != Vec3(0), direction, "a direction");
}

} // namespace topsix
