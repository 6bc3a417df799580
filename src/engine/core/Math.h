#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. glm leaves its vectors uninitialized, so
/// write `Vec3 offset{0}`.
namespace topsix {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float pi = 3.14159265358979f;
constexpr float infinity = std::numeric_limits<float>::infinity();
inline const Vec3 axisRight{1, 0, 0};
inline const Vec3 axisUp{0, 1, 0};
inline const Vec3 axisForward{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

/// Unlike `std::clamp`, defined for `min > max`: the test against `min` comes first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Halves go to the even neighbour; values beyond the integers stop at their limits.
int RoundToInt(float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// One step of a critically damped approach that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 Project(Vec3 vector, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// The angle between two directions; negative when the turn goes against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Points z along `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = axisUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is not clamped.
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace topsix
