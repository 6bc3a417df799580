#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/mesh/Bounds.h"
#include "engine/render/mesh/MeshPart.h"

#include <array>

namespace topsix {

struct MeshGeometry;
struct PlacedShape;

/// Three corners, such that `cross(b - a, c - a)` points outward.
using Triangle = std::array<Vec3, 3>;

/// A model composed from primitives. Its vertices are built when they are first wanted, at each level of detail
/// apart, and none of that needs a GL context.
class Mesh : public Asset {
public:
    /// Two levels up is meant for a picture twice as large.
    static constexpr int levelCount = 15;
    static constexpr int maxBones = 127;
    /// The level that looks smooth when one unit of the mesh covers so many pixels.
    static int LevelFor(float pixelsPerUnit);

    /// The paths of the bones that parts follow, relative to the rig's root: those listed in the asset, then any others
    /// in the order of their first use.
    const std::vector<std::string>& BonePaths() const { return bonePaths; }

    const MeshGeometry& Geometry(int level) const;
    /// Around the parts that follow no bone, or with an index of `BonePaths` around that bone's, in its space.
    const Bounds& GetBounds(int bone = -1) const;
    /// The solid parts that follow no bone, at a moderate level of detail, for walking and collisions.
    std::vector<Triangle> Triangles(const Mat4& placement = Mat4(1)) const;

    void OnFieldsSet() override;

private:
    std::vector<std::string> bones;
    std::vector<MeshPart> parts;

    std::vector<std::string> bonePaths;
    std::shared_ptr<const std::vector<PlacedShape>> shapes;
    mutable std::array<std::shared_ptr<const MeshGeometry>, levelCount> levels;
    mutable std::vector<Bounds> bounds;

    REFLECT(Mesh, Asset, FIELDS(bones, parts))
};

/// Whether a placement turns the winding of triangles around.
bool IsMirroring(const Mat4& placement);

} // namespace topsix
