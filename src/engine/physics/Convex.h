#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace topsix {

/// A box grown by a radius, in the world: every shape that collides is one. A sphere is a grown point, and a capsule
/// a grown line.
struct Convex {
    Vec3 center{0};
    Quat rotation = noRotation;
    Vec3 halfSize{0};
    float radius = 0;

    static Convex Sphere(Vec3 center, float radius) { return {center, noRotation, Vec3(0), radius}; }
    /// Between the centres of its two caps.
    static Convex Capsule(Vec3 first, Vec3 second, float radius);

    /// Half the size of the upright box around it.
    Vec3 Extent() const;
    bool Contains(Vec3 point) const;
    bool operator==(const Convex&) const = default;
};

/// Where a shape meets another.
struct Contact {
    /// On the other shape.
    Vec3 point{0};
    /// Of unit length, away from the other shape.
    Vec3 normal{0};
    float distance = 0;
};

/// The shortest way out of `other`, whose length is `distance`; nothing when the two are apart or only touch.
std::optional<Contact> Penetration(const Convex& shape, const Convex& other);
/// The first touch on the way along a unit direction, after `distance` of travel: 0 when they touch from the start.
std::optional<Contact> Sweep(const Convex& shape, Vec3 direction, float maxDistance, const Convex& other);

} // namespace topsix
