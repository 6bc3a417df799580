#pragma once

#include "engine/core/Math.h"

namespace topsix {

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + size * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }
    /// Touching is not enough.
    bool Overlaps(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
    }
    /// Larger by so much on every side.
    Rect Grown(float margin) const { return {min - margin, size + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace topsix
