/*
 * Works out angles, rotations and vectors on top of glm. Normalized turns a vector that is too
 * short into zero, and the functions built on it test for that zero or let it pass through, so a
 * missing direction leads to no rotation or no projection instead of NaN.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace topsix {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, since a float cannot hold the largest int exactly and the cast would
    // overflow.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on the length itself: -1e-9 with length 360 gives 360, which becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    // The spring is solved exactly over the step, so splitting a frame into shorter steps hardly
    // changes the path.
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means the target was passed, so the motion ends there.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextOffset;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 Project(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * glm::dot(vector, unit);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 normal = glm::cross(from, to);
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where acos does not.
    const float angle = Degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    return glm::dot(normal, axis) < 0 ? -angle : angle;
}

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, axisUp) * AngleAxis(angles.x, axisRight) * AngleAxis(angles.z, axisForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    if (level < 1e-4f) // Looking straight up or down, y and z turn about the same line.
        radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(Radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // Up and forward are parallel, or one of them is zero, so the cross product gives no sideways
    // axis.
    if (x == Vec3(0))
        return FromToRotation(axisForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3(0) || to == Vec3(0) ? noRotation : Quat(from, to);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Inverse(Quat rotation) {
    // Equals the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace topsix
