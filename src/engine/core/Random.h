#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace topsix {

/// A random generator that gives the same numbers from the same seed on every machine.
class Random {
public:
    /// Seeded by the platform.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The generator that most of the game shares.
    static Random& Global();

    std::uint64_t Bits();
    /// In [0, 1).
    float Value();
    double Double();
    /// Between the two.
    float Range(float min, float max);
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

} // namespace topsix
