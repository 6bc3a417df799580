/*
 * Draws random vectors, rotations and positions, all by way of `RandomRange`, and compares
 * rotations by angle.
 */
#include "framework/core/extensions/Vectors.h"

#include "engine/core/Random.h"

#include <cmath>

namespace topsix {

float RandomRange(Vec2 range) {
    return Random::Global().Range(range.x, range.y);
}

Vec2 RandomVector2(Vec2 min, Vec2 max) {
    // With min (1, 2) and max (3, 4), x lies between -1 and 3, and y between -2 and 4.
    return {RandomRange({-min.x, max.x}), RandomRange({-min.y, max.y})};
}

Vec3 RandomVector3(Vec3 min, Vec3 max) {
    return {RandomVector2(Vec2(min), Vec2(max)), RandomRange({-min.z, max.z})};
}

Quat RandomQuaternion() {
    return Euler(RandomVector3(Vec3(180), Vec3(180)));
}

Vec2 GetRandomPosition(Rect rect) {
    return rect.min + RandomVector2(rect.size / 2.f, rect.size / 2.f);
}

bool IsEqualTo(Quat rotation, Quat other, float tolerance) {
    constexpr float sameRotation = 1 - 0.000001f;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float dot = std::abs(glm::dot(rotation, other));
    // Rounding can lift the dot product above 1, where acos gives NaN; the first test settles such
    // cases.
    return dot > sameRotation || Degrees(2 * std::acos(dot)) <= std::abs(tolerance);
}

} // namespace topsix
