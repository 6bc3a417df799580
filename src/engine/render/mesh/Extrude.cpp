/*
 * Turns a flat outline into a solid: a face in front, one behind and a wall along each edge. The
 * outline is first made counter-clockwise, because both the ear clipping and the outward direction
 * of the walls rely on it. Faces and walls have points of their own, so each keeps its flat normal
 * and the edges stay sharp.
 */
#include "engine/render/mesh/Shape.h"

#include <algorithm>
#include <numeric>

namespace topsix {

namespace {

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left, std::array<int, 3> corners) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // Corners in a straight line count as ears too, so they get used up. Points that coincide with
    // a corner do not block it, but others on the triangle's edge do.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](int index) {
               const Vec2 point = outline[index];
               return point != a && point != b && point != c && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
                      Turn(c, a, point) >= 0;
           });
}

/// Clips ears off a counter-clockwise outline. Where one that crosses itself has none left, the rest stays open.
Shape Face(const std::vector<Vec2>& outline, float z) {
    Shape face;
    for (Vec2 point : outline)
        face.points.push_back({{point, z}, {0, 0, glm::sign(z)}});
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Each miss rotates the ring by one, and a full round without an ear ends the loop. After a
    // hit, -1 wraps around to 0 in the increment. A square gives triangles 3 0 1 and 3 1 2, then
    // two corners are left.
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size(); ++misses) {
        if (IsEar(outline, left, {left.back(), left[0], left[1]})) {
            face.AddTriangle(left.back(), left[0], left[1]);
            left.erase(left.begin());
            misses = -1;
        } else {
            std::ranges::rotate(left, left.begin() + 1);
        }
    }
    return face;
}

} // namespace

Shape Extrude(std::vector<Vec2> outline, float depth) {
    // The fan of triangles from the first point sums to twice the signed area: 2 for a
    // counter-clockwise unit square, -2 for a clockwise one.
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index)
        area += Turn(outline[0], outline[index - 1], outline[index]);
    if (area < 0)
        std::ranges::reverse(outline);

    const float half = depth / 2;
    Shape shape = Face(outline, half);
    shape.Append(Face(outline, -half));
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index], b = outline[(index + 1) % outline.size()];
        // An edge without length has no direction to normalize.
        if (a == b)
            continue;
        // The inside lies to the left, so this points right: the edge from (0, 0) to (1, 0) faces
        // (0, -1).
        const Vec3 normal = glm::normalize(Vec3(b.y - a.y, a.x - b.x, 0));
        const Shape::Point wall[] = {
            {{a, half}, normal}, {{b, half}, normal}, {{a, -half}, normal}, {{b, -half}, normal}};
        shape.AddGrid(wall, 2, false);
    }
    return shape;
}

} // namespace topsix
