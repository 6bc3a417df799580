/*
 * Collects the points and triangles of a surface, then moves or measures them as a whole.
 * Triangles refer to points by index within the same shape, so whatever adds points first notes
 * how many there were and counts on from there.
 */
#include "engine/render/mesh/Shape.h"

#include "engine/render/mesh/Bounds.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace topsix {

void Shape::AddTriangle(int a, int b, int c) {
    const Vec3 first = points[b].position - points[a].position;
    const Vec3 second = points[c].position - points[a].position;
    // Both sides grow with the square of the size, so the test goes by proportions: a tiny but
    // well-formed triangle stays, a sliver goes.
    if (glm::length(glm::cross(first, second)) > 1e-5f * (glm::dot(first, first) + glm::dot(second, second)))
        triangles.push_back({a, b, c});
}

void Shape::AddGrid(std::span<const Point> grid, int columns, bool closed) {
    const int start = std::ssize(points);
    points.insert(points.end(), grid.begin(), grid.end());
    for (int row = start; row + columns < std::ssize(points); row += columns) {
        for (int column = 0; column < columns - !closed; ++column) {
            const int here = row + column;
            const int next = row + (column + 1) % columns;
            AddTriangle(here, next, here + columns);
            AddTriangle(next, next + columns, here + columns);
        }
    }
}

void Shape::Append(const Shape& other) {
    const int start = std::ssize(points);
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (const auto& [a, b, c] : other.triangles)
        triangles.push_back({start + a, start + b, start + c});
}

void Shape::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. The
    // matrix has to be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point.position = matrix * Vec4(point.position, 1);
        point.normal = glm::normalize(forNormals * point.normal);
    }
}

// Goes by y as the points stand now, so a later transform leaves the heights as they were.
void Shape::MeasureHeights() {
    Bounds bounds;
    for (const Point& point : points)
        bounds.Add(point.position);
    for (Point& point : points)
        point.height = 1 - InverseLerp(bounds.max.y, bounds.min.y, point.position.y);
}

} // namespace topsix
