#pragma once

#include "engine/core/Math.h"

namespace topsix {

/// A box along the axes. It starts empty and grows around what is added.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty())
            return {};
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Size() * 0.5f;
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace topsix
