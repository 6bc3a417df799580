#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"

#include <string>

namespace topsix {

/// The numbers from `min` to `max`, both included; the ends are taken as given. In an asset: `[min, max]`.
struct Range {
    float min = 0;
    float max = 0;

    Range() = default;
    constexpr Range(float min, float max) : min(min), max(max) {}
    explicit Range(Vec2 vector) : Range(vector.x, vector.y) {}

    /// Where the value lies, from 0 to 1; 0 when the ends are equal.
    float Percent(float value) const { return InverseLerp(min, max, value); }
    float Lerp(float t) const { return topsix::Lerp(min, max, t); }
    float Magnitude() const { return max - min; }
    float Center() const { return (min + max) * 0.5f; }
    bool Contain(float value) const { return min <= value && value <= max; }
    float Clamp(float value) const { return topsix::Clamp(value, min, max); }
    float Random() const { return topsix::Random::Global().Range(min, max); }
    Vec2 ToVector2() const { return {min, max}; }
    std::string ToString() const;

    REFLECT(Range, void, FIELDS(min, max))
};

/// The same for whole numbers.
struct RangeInt {
    int min = 0;
    int max = 0;

    RangeInt() = default;
    constexpr RangeInt(int min, int max) : min(min), max(max) {}
    explicit RangeInt(Vec2 vector) : RangeInt(RoundToInt(vector.x), RoundToInt(vector.y)) {}

    int Magnitude() const { return max - min; }
    /// The fraction is cut toward zero.
    int Center() const { return (min + max) / 2; }
    bool Contain(int value) const { return min <= value && value <= max; }
    int Clamp(int value) const { return topsix::Clamp(value, min, max); }
    int Random() const { return topsix::Random::Global().Range(min, max + 1); }
    Vec2 ToVector2() const { return Vec2(min, max); }
    std::string ToString() const;

    REFLECT(RangeInt, void, FIELDS(min, max))
};

} // namespace topsix
