/*
 * Builds the surface of each primitive, mostly by turning a profile about the y axis and then
 * scaling or rotating the result. The number of segments follows from the size in pixels, unless
 * the part sets its sides or the shape fixes them. Each point gets its outward normal here, while
 * the winding of triangles is left open. Heights for gradients are measured last, except for a
 * beam, which measures its own before it is turned.
 */
#include "engine/render/mesh/MeshPart.h"
#include "engine/render/mesh/Shape.h"

#include <algorithm>

namespace topsix {

namespace {

/// How many pixels a polygon may fall short of the curve that it stands for.
constexpr float allowedError = 0.5f;
constexpr int mostSegments = 96;

/// A line in the plane of distance from the y axis and height, which gives a surface when it is turned about that axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// Angles are in degrees. A faceted sweep gives each segment its own points, so that its edges stay
// hard.
struct Sweep {
    int segments;
    bool faceted = false;
    float start = 0;
    float angle = 360;
};

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec3 Turned(Vec2 point, float degrees) {
    const Vec2 direction = Direction(degrees);
    return {point.x * direction.x, point.y, point.x * direction.y};
}

Mat4 Placing(Vec3 position, Quat rotation = noRotation) {
    return Compose(position, rotation, Vec3(1));
}

// Adds `steps + 1` points, both ends included, so `steps` has to be at least 1. Two arcs added in
// a row are joined by a straight wall between them.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(from + (to - from) * step / steps);
        profile.push_back({center + normal * radius, normal});
    }
}

Shape Lathe(const Profile& profile, Sweep sweep) {
    const float step = sweep.angle / sweep.segments;
    const bool closed = !sweep.faceted && sweep.angle >= 360;
    // With 8 segments, a full smooth turn has 8 columns and wraps around, an open one has 9, and a
    // faceted one has 8 grids of 2 columns each.
    const int columns = sweep.faceted ? 2 : sweep.segments + !closed;
    Shape shape;
    for (int facet = 0; facet < (sweep.faceted ? sweep.segments : 1); ++facet) {
        std::vector<Shape::Point> grid;
        for (const ProfilePoint& point : profile) {
            for (int column = 0; column < columns; ++column) {
                const float angle = sweep.start + step * (facet + column);
                // A facet's points share the normal direction of its middle, which makes it look
                // flat: with steps of 45 degrees, the first faces 22.5.
                const float facing = sweep.faceted ? sweep.start + step * (facet + 0.5f) : angle;
                grid.push_back({Turned(point.position, angle), Turned(point.normal, facing)});
            }
        }
        shape.AddGrid(grid, columns, closed);
    }
    return shape;
}

class Tessellator {
public:
    Tessellator(const MeshPart& part, float pixelsPerUnit) : part(part), pixelsPerUnit(pixelsPerUnit) {}

    Shape Build() const {
        if (part.beam)
            return Beam(*part.beam);
        Shape shape = Solid();
        shape.MeasureHeights();
        return shape;
    }

private:
    Shape Solid() const {
        if (part.sphere)
            return Sphere(*part.sphere);
        if (part.dome)
            return Ellipsoid(*part.dome, true);
        if (part.box)
            return Box(*part.box);
        if (part.cylinder)
            return Cylinder(*part.cylinder, part.top.value_or(part.cylinder->x), part.sides);
        if (part.cone)
            return Cylinder(*part.cone, part.top.value_or(0), part.sides);
        if (part.prism)
            return Cylinder(*part.prism, part.top.value_or(part.prism->x), part.sides ? part.sides : 6);
        if (part.torus)
            return Torus(*part.torus);
        if (part.ring)
            return Ring(*part.ring);
        if (part.capsule)
            return Capsule(*part.capsule);
        if (part.disc)
            return Disc(*part.disc);
        if (part.quad)
            return Quad(*part.quad);
        return Extrude(part.outline, part.depth);
    }

    // A polygon of n sides falls short of its circle by about radius * pi² / (2 * n²), which is
    // solved for n here. A radius of 50 pixels with half a pixel allowed gives pi * sqrt(50), so
    // 22 segments.
    int Segments(float radius, int fewest = 5) const {
        const float wanted = pi * std::sqrt(radius * pixelsPerUnit / (2 * allowedError));
        return Clamp(RoundToInt(wanted), fewest, mostSegments);
    }
    // At least 1, as the fewest segments are 5 and (5 + 2) / 4 is 1.
    int QuarterSteps(float radius) const { return (Segments(radius) + 2) / 4; }
    Sweep Around(float radius, int sides) const { return {sides ? sides : Segments(radius), sides > 0}; }

    Shape Ellipsoid(Vec3 radii, bool half) const {
        const float widest = std::max(radii.x, radii.z);
        // One step makes a double cone, which only the smallest shapes can pass for.
        const int fewestSteps = widest * pixelsPerUnit > 3 ? 2 : 1;
        const int steps = std::max(QuarterSteps(std::sqrt(widest * radii.y)), fewestSteps);
        Profile profile;
        // The profile is a unit circle's; the transform below stretches it to the radii and
        // corrects the normals.
        AddArc(profile, Vec2(0), 1, half ? 0 : -90, 90, half ? steps : 2 * steps);
        // An even count keeps the shape symmetric in x.
        Shape shape = Lathe(profile, {(Segments(widest) + 1) / 2 * 2});
        shape.Transform(Compose(Vec3(0), noRotation, radii));
        return shape;
    }

    /// The poles go where the shape is thinnest, so that the segments are spent on its contour.
    Shape Sphere(Vec3 radii) const {
        constexpr float flat = 0.7f;
        if (radii.z > flat * radii.y && radii.x > flat * radii.y)
            return Ellipsoid(radii, false);
        // With radii (1, 1, 0.5) the poles go along z: an ellipsoid of (1, 0.5, 1) is built and
        // turned about x, which brings its short axis to z.
        const bool alongZ = radii.z <= radii.x;
        Shape shape = Ellipsoid(alongZ ? Vec3(radii.x, radii.z, radii.y) : Vec3(radii.y, radii.x, radii.z), false);
        shape.Transform(Placing(Vec3(0), AngleAxis(90, alongZ ? axisRight : axisForward)));
        return shape;
    }

    /// A sphere whose eight octants are pulled apart.
    Shape Box(Vec3 size) const {
        // The rounding cannot exceed half the shortest side. `inner` then reaches to the centres
        // of the rounded corners, and is 0 along a side that is all rounding.
        const float radius = std::min({part.round, size.x / 2, size.y / 2, size.z / 2});
        const Vec3 inner = size / 2.f - radius;
        if (radius * pixelsPerUnit < allowedError) {
            const Vec2 half = Vec2(size) / 2.f;
            return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
        }
        const int steps = QuarterSteps(radius);
        // Each quarter has its own first and last column, as the neighbouring quarter repeats the
        // same direction at another corner. The gap between the two becomes a flat side.
        const int columns = 4 * (steps + 1);
        Profile profile;
        AddArc(profile, {0, -inner.y}, radius, -90, 0, steps);
        AddArc(profile, {0, inner.y}, radius, 0, 90, steps);
        std::vector<Shape::Point> grid;
        for (const ProfilePoint& point : profile) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                // The diagonal of the quarter gives the signs of x and z. Its y is 0, as the
                // profile already holds the height.
                const Vec3 corner = glm::sign(Turned({1, 0}, 90 * quarter + 45)) * inner;
                for (int step = 0; step <= steps; ++step) {
                    const float angle = 90 * (quarter + float(step) / steps);
                    grid.push_back({corner + Turned(point.position, angle), Turned(point.normal, angle)});
                }
            }
        }
        Shape shape;
        shape.AddGrid(grid, columns, true);
        // In the first and last rows the radius is 0, so each quarter shrinks to one corner of the
        // bottom or top face. Two triangles over the four corners close it.
        for (const int row : {0, int(grid.size()) - columns})
            for (const int corner : {1, 3})
                shape.AddTriangle(row, row + corner * (steps + 1), row + 2 * (steps + 1));
        return shape;
    }

    static Profile Wall(float bottomRadius, float topRadius, float height) {
        // At right angles to the slope: upright walls give (1, 0), while a cone as high as its
        // radius gives equal parts outward and up.
        const Vec2 normal = glm::normalize(Vec2(height, bottomRadius - topRadius));
        return {{{bottomRadius, -height / 2}, normal}, {{topRadius, height / 2}, normal}};
    }

    Shape Cylinder(Vec2 size, float topRadius, int sides) const {
        const Sweep sweep = Around(std::max(size.x, topRadius), sides);
        const Profile wall = Wall(size.x, topRadius, size.y);
        Shape shape = Lathe(wall, sweep);
        // The lids bring their own points, so the rim stays a hard edge. At a cone's tip the lid
        // has no area and its triangles are left out.
        for (const ProfilePoint& end : wall)
            shape.Append(Lid(end.position, glm::sign(end.position.y), sweep.segments));
        return shape;
    }

    /// A level polygon through `edge`, as a strip, which takes fewer triangles than a fan about its middle.
    static Shape Lid(Vec2 edge, float facing, int segments) {
        Shape lid;
        for (int corner = 0; corner < segments; ++corner) {
            const float angle = 360.f * corner / segments;
            lid.points.push_back({Turned(edge, angle), {0, facing, 0}, 1, Direction(angle)});
        }
        // Works inward from both ends of the row of corners. Six corners give (0, 1, 5), (1, 4,
        // 5), (1, 2, 4) and (2, 3, 4). With an odd count the last triangle names a corner twice
        // and is left out.
        for (int low = 0, high = segments - 1; high - low >= 2; ++low, --high) {
            lid.AddTriangle(low, low + 1, high);
            lid.AddTriangle(low + 1, high - 1, high);
        }
        return lid;
    }

    Shape Disc(Vec2 radii) const {
        // Made as a unit circle and stretched afterwards, which leaves `fromMiddle` at length 1
        // along the border. The disc faces up only.
        Shape shape = Lid({1, 0}, 1, Around(std::max(radii.x, radii.y), part.sides).segments);
        shape.Transform(Compose(Vec3(0), noRotation, {radii.x, 1, radii.y}));
        return shape;
    }

    static Shape Quad(Vec2 size) {
        Shape shape;
        // Two faces in the same place with opposite normals, so that the quad shows from both
        // sides.
        for (const float facing : {-1.f, 1.f}) {
            std::vector<Shape::Point> grid;
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
                grid.push_back({{corner * size / 2.f, 0}, {0, 0, facing}, 1, corner});
            shape.AddGrid(grid, 2, false);
        }
        return shape;
    }

    Shape Ring(Vec2 radii) const {
        Sweep sweep = Around(radii.x + radii.y, part.sides);
        if (part.arc) {
            // The two angles may come in either order: 120 and 30 start at 30 and span 90, which
            // keeps a quarter of the segments. Two equal angles mean an arc from 0 to that angle,
            // which may be negative, hence the `abs` below.
            sweep.start = part.arc->x == part.arc->y ? 0 : std::min(part.arc->x, part.arc->y);
            sweep.angle = std::min(std::max(part.arc->x, part.arc->y) - sweep.start, 360.f);
            sweep.segments = std::max(2, RoundToInt(sweep.segments * std::abs(sweep.angle) / 360));
        }
        Profile profile;
        AddArc(profile, {radii.x, 0}, radii.y, 0, 360, Segments(radii.y, 4));
        Shape shape = Lathe(profile, sweep);
        // Round ends are not worth their triangles on a hairline.
        if (sweep.angle < 360 && radii.y * pixelsPerUnit > 3 * allowedError) {
            for (const float angle : {sweep.start, sweep.start + sweep.angle}) {
                Shape end = Ellipsoid(Vec3(radii.y), false);
                end.Transform(Placing(Turned({radii.x, 0}, angle)));
                shape.Append(end);
            }
        }
        return shape;
    }

    Shape Torus(Vec2 radii) const {
        Shape shape = Ring(radii);
        // Stands the ring up in the xy plane, where the angles of an arc run from x towards y.
        shape.Transform(Placing(Vec3(0), AngleAxis(-90, axisRight)));
        return shape;
    }

    /// Moves a shape that stands along y so that its upper end lies towards `from`.
    Shape Spanning(Shape shape) const {
        const Quat turn = part.from == part.to ? noRotation : FromToRotation(axisUp, part.from - part.to);
        shape.Transform(Placing((part.from + part.to) / 2.f, turn));
        return shape;
    }

    Shape Capsule(float radius) const {
        const float half = glm::distance(part.from, part.to) / 2;
        Profile profile;
        // The half spheres sit around `from` and `to`, so the capsule is longer than their
        // distance by twice the radius.
        AddArc(profile, {0, -half}, radius, -90, 0, QuarterSteps(radius));
        AddArc(profile, {0, half}, radius, 0, 90, QuarterSteps(radius));
        return Spanning(Lathe(profile, {Segments(radius, 4)}));
    }

    // `radii.x` belongs to the end at `from`, `radii.y` to the one at `to`. The ends stay open.
    Shape Beam(Vec2 radii) const {
        constexpr int segments = 24;
        constexpr int rows = 4;
        // Several rows, as shading across one long, tapering facet would show its diagonal.
        const Profile wall = Wall(radii.y, radii.x, glm::distance(part.from, part.to));
        Profile profile;
        for (int row = 0; row <= rows; ++row)
            profile.push_back({Lerp(wall[0].position, wall[1].position, float(row) / rows), wall[0].normal});
        Shape shape = Lathe(profile, {segments});
        // Measured while the beam still stands along y, so that the gradient runs from 0 at `to`
        // to 1 at `from`, whichever way it points afterwards.
        shape.MeasureHeights();
        return Spanning(std::move(shape));
    }

    const MeshPart& part;
    float pixelsPerUnit;
};

} // namespace

Shape Tessellate(const MeshPart& part, float pixelsPerUnit) {
    return Tessellator(part, pixelsPerUnit).Build();
}

} // namespace topsix
