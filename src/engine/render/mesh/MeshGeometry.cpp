/*
 * Turns placed shapes into the vertices and indices of a mesh at one level of detail. Each shape
 * is tessellated for its size on screen, dropped if it stays too small, and otherwise put into a
 * section by how it has to be drawn, with its look baked into its vertices. The sections share one
 * vertex array, while each has its own index list per slot. A sorted map collects them, so the
 * comparison of `MeshSection::Kind` settles the order in which they come out.
 */
#include "engine/render/mesh/MeshGeometry.h"

#include "engine/render/mesh/Shape.h"

#include <algorithm>
#include <map>

namespace topsix {

namespace {

/// A part that spans fewer pixels is left out.
constexpr float smallestVisibleSize = 1;
constexpr float closeUpPixelsPerUnit = 64;

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

// Maps -1, 0 and 1 to 1, 128 and 255, so that 0 is met exactly. Nothing clamps here, so the input
// has to keep within that range.
std::uint8_t SignedByte(float value) {
    return static_cast<std::uint8_t>(std::lround(value * 127) + 128);
}

Color OwnShare(const Paint& paint) {
    return (paint.color * (1 - paint.tint)).WithAlpha(paint.color.a);
}

// With `facing` -1 the normal is turned inward, for the far side. Being unlit takes the strength
// of rim and gloss away in step: at 0.25 three quarters remain, at 1 nothing.
MeshVertex Bake(const Shape::Point& point, const PlacedShape& placed, float facing) {
    const Look& look = placed.look;
    const Paint bottom = look.bottom.value_or(look.top);
    const Color color = Lerp(OwnShare(bottom), OwnShare(look.top), point.height);
    const Vec3 normal = point.normal * facing;
    const Vec2 fromMiddle = look.fade == MeshFade::Radial ? point.fromMiddle : Vec2(0);
    return {point.position,
            {SignedByte(normal.x), SignedByte(normal.y), SignedByte(normal.z)},
            static_cast<std::uint8_t>(placed.bone + 1),
            {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * look.alpha)},
            Byte(Lerp(bottom.tint, look.top.tint, point.height)),
            Byte(look.unlit),
            Byte(std::cbrt(look.rim * (1 - look.unlit)) / MeshVertex::strongestShine),
            Byte(look.gloss * (1 - look.unlit) / MeshVertex::strongestShine),
            {SignedByte(fromMiddle.x), SignedByte(fromMiddle.y), SignedByte(look.fade == MeshFade::Edge), 0}};
}

// The lower alpha of the two ends decides, so an opaque top over a bottom at 0.5 makes the whole
// shape transparent. An additive blend stays additive.
MeshSection::Kind KindOf(const PlacedShape& placed, bool skinned) {
    const Look& look = placed.look;
    const float alpha = look.alpha * std::min(look.top.color.a, look.bottom.value_or(look.top).color.a);
    const bool seeThrough = alpha < 1 || look.fade != MeshFade::None;
    if (placed.part->disc && look.fade == MeshFade::Radial && look.blend != Blend::Additive)
        return {Blend::Transparent, look.material, false, true};
    // Figures are small and many, so one call each matters more than a cheaper shader for their matte parts.
    const bool shiny = skinned || (look.unlit < 1 && look.rim + look.gloss > 0);
    return {look.blend == Blend::Opaque && seeThrough ? Blend::Transparent : look.blend, look.material, shiny};
}

Shape Build(const PlacedShape& placed, float pixelsPerUnit) {
    const Mat4& placement = placed.placement;
    const float scale = std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
    // Where two parts cut into each other, facets show sooner than on a contour. Few things are close at a time, so
    // those can afford more segments.
    const float closeness = Clamp(pixelsPerUnit / closeUpPixelsPerUnit, 1.f, 3.f);
    // Segments grow with the square root of the density passed here, so squaring `detail` makes it
    // scale their number directly: 2 asks for four times the density and gets about twice the
    // segments, within the limits.
    Shape shape = Tessellate(*placed.part, pixelsPerUnit * closeness * scale * placed.look.detail * placed.look.detail);
    shape.Transform(placement);
    return shape;
}

float LongestSide(const Shape& shape) {
    Bounds bounds;
    for (const Shape::Point& point : shape.points)
        bounds.Add(point.position);
    return std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
}

void AddSide(const Shape& shape, const PlacedShape& placed, float facing, std::vector<MeshVertex>& vertices,
             std::vector<std::uint32_t>& indices) {
    const auto start = static_cast<std::uint32_t>(vertices.size());
    for (const Shape::Point& point : shape.points)
        vertices.push_back(Bake(point, placed, facing));
    for (auto [a, b, c] : shape.triangles) {
        const Shape::Point &first = shape.points[a], &second = shape.points[b], &third = shape.points[c];
        const Vec3 across = glm::cross(second.position - first.position, third.position - first.position);
        // A mirroring placement turns triangles around, but the normals still point outward. So
        // each triangle is compared with its corners' normals and swapped where it disagrees;
        // `facing` -1 reverses the test for the inner side.
        if (glm::dot(across, first.normal + second.normal + third.normal) * facing < 0)
            std::swap(b, c);
        indices.insert(indices.end(), {start + a, start + b, start + c});
    }
}

} // namespace

MeshGeometry::MeshGeometry(const std::vector<PlacedShape>& shapes, int boneCount, float pixelsPerUnit) {
    std::map<MeshSection::Kind, std::vector<std::vector<std::uint32_t>>> byKind;
    for (const PlacedShape& placed : shapes) {
        const Shape shape = Build(placed, pixelsPerUnit);
        if (LongestSide(shape) * pixelsPerUnit < smallestVisibleSize)
            continue;
        auto& slots = byKind[KindOf(placed, boneCount > 0)];
        // All slots exist from here on, even those that stay empty, so that slot 0 can be read
        // below. A shape's bone has to be less than `boneCount`.
        slots.resize(boneCount + 1);
        // The far side first, for glass.
        if (placed.look.side != MeshSide::Outside)
            AddSide(shape, placed, -1, vertices, slots[placed.bone + 1]);
        if (placed.look.side != MeshSide::Inside)
            AddSide(shape, placed, 1, vertices, slots[placed.bone + 1]);
    }
    for (auto& [kind, slots] : byKind) {
        for (const std::vector<std::uint32_t>& indices : slots)
            triangleCount += std::ssize(indices) / 3;
        MeshSection& section = sections.emplace_back(MeshSection{kind, std::move(slots)});
        for (const std::uint32_t index : section.indices[0])
            section.bounds.Add(vertices[index].position);
    }
}

} // namespace topsix
