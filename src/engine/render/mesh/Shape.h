#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace topsix {

struct MeshPart;

/// The bare surface of one primitive.
struct Shape {
    struct Point {
        Vec3 position;
        Vec3 normal;
        /// From 0 at the lower end to 1 at the upper, for gradients.
        float height = 1;
        /// Of length 1 at the border of a flat shape, for radial fades.
        Vec2 fromMiddle{0};
    };

    std::vector<Point> points;
    /// They wind either way: the normals tell the outside.
    std::vector<std::array<int, 3>> triangles;

    /// Leaves out a triangle without area, such as those at a pole.
    void AddTriangle(int a, int b, int c);
    /// Adds points, row after row, and joins neighbours. `closed` also joins each row's last point to its first.
    void AddGrid(std::span<const Point> grid, int columns, bool closed);
    void Append(const Shape& other);
    void Transform(const Mat4& matrix);
    void MeasureHeights();
};

/// A part's shape in the part's own space, with as many segments as look round at that size on screen.
Shape Tessellate(const MeshPart& part, float pixelsPerUnit);

/// A simple polygon in the xy plane, given thickness along z.
Shape Extrude(std::vector<Vec2> outline, float depth);

} // namespace topsix
