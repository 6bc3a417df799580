/*
 * Turns a mesh's parts into geometry at several levels of detail, each built when first asked for
 * and then kept. `OnFieldsSet` places the shapes that all else is made from, so it must run first.
 * Bounds and triangles use one fixed level, which keeps them independent of how large the mesh is
 * drawn.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/assets/Node.h"
#include "engine/render/mesh/MeshGeometry.h"
#include "engine/render/mesh/Shape.h"

#include <fmt/format.h>

namespace topsix {

namespace {

constexpr float coarsestPixelsPerUnit = 8;
/// The level that stands for the mesh where no picture is concerned.
constexpr int measuringLevel = 6;

// Two levels double the resolution: level 0 has 8 pixels per unit, level 2 has 16 and level 6 has
// 64.
float PixelsPerUnit(int level) {
    return coarsestPixelsPerUnit * std::exp2(level / 2.f);
}

} // namespace

// The inverse of `PixelsPerUnit`, to the nearest level: 50 gives 2 * log2(6.25) = 5.29, so 5. The
// lower limit of 1 sends anything coarser, even zero, to level 0.
int Mesh::LevelFor(float pixelsPerUnit) {
    return Clamp(RoundToInt(2 * std::log2(std::max(pixelsPerUnit / coarsestPixelsPerUnit, 1.f))), 0, levelCount - 1);
}

void Mesh::OnFieldsSet() {
    bonePaths = bones;
    shapes = std::make_shared<std::vector<PlacedShape>>(PlaceShapes(parts, bonePaths));
    if (std::ssize(bonePaths) > maxBones)
        throw DataError(fmt::format("The mesh '{}' has more than {} bones", AssetName(), maxBones));
}

const MeshGeometry& Mesh::Geometry(int level) const {
    if (!levels[level])
        levels[level] = std::make_shared<MeshGeometry>(*shapes, std::ssize(bonePaths), PixelsPerUnit(level));
    return *levels[level];
}

const Bounds& Mesh::GetBounds(int bone) const {
    // Once filled, the list has at least one entry, so being empty means not yet measured. Slot 0
    // belongs to bone -1, and a bone without shapes keeps an empty box.
    if (bounds.empty()) {
        bounds.resize(bonePaths.size() + 1);
        for (const PlacedShape& placed : *shapes)
            for (const Shape::Point& point : Tessellate(*placed.part, PixelsPerUnit(measuringLevel)).points)
                bounds[placed.bone + 1].Add(Vec3(placed.placement * Vec4(point.position, 1)));
    }
    return bounds[bone + 1];
}

std::vector<Triangle> Mesh::Triangles(const Mat4& placement) const {
    const MeshGeometry& geometry = Geometry(measuringLevel);
    // Mirroring reverses the winding, so the second and third corners trade places to keep the
    // triangles facing the same way.
    const int second = IsMirroring(placement) ? 2 : 1;
    std::vector<Triangle> triangles;
    for (const MeshSection& section : geometry.sections) {
        const std::vector<std::uint32_t>& indices = section.indices[0];
        const auto corner = [&](std::size_t at) {
            return Vec3(placement * Vec4(geometry.vertices[indices[at]].position, 1));
        };
        for (std::size_t at = 0; section.kind.blend == Blend::Opaque && at < indices.size(); at += 3)
            triangles.push_back({corner(at), corner(at + second), corner(at + 3 - second)});
    }
    return triangles;
}

bool IsMirroring(const Mat4& placement) {
    // This is the determinant of the three axes. Scaling by (-1, 1, 1) gives -1 and mirrors, while
    // flipping two axes gives 1 and is a mere rotation.
    return glm::dot(glm::cross(Vec3(placement[0]), Vec3(placement[1])), Vec3(placement[2])) < 0;
}

} // namespace topsix
