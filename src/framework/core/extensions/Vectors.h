#pragma once

#include "engine/core/Rect.h"

namespace topsix {

inline Vec3 WithX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 WithZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}
inline Vec2 WithX(Vec2 vector, float x) {
    return {x, vector.y};
}
inline Vec2 WithY(Vec2 vector, float y) {
    return {vector.x, y};
}

inline Vec2 ToVector2XY(Vec3 vector) {
    return {vector.x, vector.y};
}
inline Vec2 ToVector2XZ(Vec3 vector) {
    return {vector.x, vector.z};
}
inline Vec2 ToVector2YZ(Vec3 vector) {
    return {vector.y, vector.z};
}

// The letters say where x and y go; the third component is 0.
inline Vec3 ToVector3XY(Vec2 vector) {
    return {vector.x, vector.y, 0};
}
inline Vec3 ToVector3YX(Vec2 vector) {
    return {vector.y, vector.x, 0};
}
inline Vec3 ToVector3XZ(Vec2 vector) {
    return {vector.x, 0, vector.y};
}
inline Vec3 ToVector3ZX(Vec2 vector) {
    return {vector.y, 0, vector.x};
}
inline Vec3 ToVector3YZ(Vec2 vector) {
    return {0, vector.x, vector.y};
}
inline Vec3 ToVector3ZY(Vec2 vector) {
    return {0, vector.y, vector.x};
}

/// From x to y.
inline float Lerp(Vec2 interval, float value) {
    return Lerp(interval.x, interval.y, value);
}

// These draw from the global generator.

/// Between x and y.
float RandomRange(Vec2 range);
/// Each component lies between that of `-min` and that of `max`: both say how far it may go from zero.
Vec2 RandomVector2(Vec2 min, Vec2 max);
Vec3 RandomVector3(Vec3 min, Vec3 max);
Quat RandomQuaternion();
/// Takes `rect.min` as the centre of the area.
Vec2 GetRandomPosition(Rect rect);

/// Whether the two rotations are at most so many degrees apart.
bool IsEqualTo(Quat rotation, Quat other, float tolerance);

} // namespace topsix
