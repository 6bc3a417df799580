#include "engine/render/passes/SeenMesh.h"

#include "engine/render/mesh/MeshGeometry.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

namespace {

/// For a picture up to `budgetHeight` pixels high; a larger one gets more in proportion.
constexpr float triangleBudget = 100'000;
constexpr float budgetHeight = 1170;
/// The shares of their true sizes that are tried in turn, until the meshes fit the budget.
constexpr float sizeShares[] = {1, 0.85f, 0.7f, 0.6f, 0.5f, 0.35f, 0.25f};

std::optional<SeenMesh> See(const MeshRenderer& renderer, const CameraView& view) {
    SeenMesh seen{&renderer};
    Bounds bounds;
    float scale = 1;
    for (int bone = -1; bone < std::ssize(renderer.mesh->BonePaths()); ++bone) {
        const Bounds& local = renderer.mesh->GetBounds(bone);
        const Mat4& placement = renderer.Carrier(bone).LocalToWorld();
        if (local.IsEmpty() || IsCollapsed(placement))
            continue;
        if (seen.shownSlots.none()) {
            scale = std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
            seen.mirrored = IsMirroring(placement);
        }
        seen.shownSlots.set(bone + 1);
        bounds.Add(local.Transformed(placement));
    }
    if (!view.Sees(bounds))
        return std::nullopt;
    seen.depth = view.Depth(bounds.Center());
    seen.radius = glm::length(bounds.Size()) / 2;
    // The middle of a mesh that surrounds the camera says little about how near it is.
    seen.pixelsPerUnit = scale * view.PixelsPerUnit(std::max(seen.depth, seen.radius / 2));
    return seen;
}

/// The count takes in hidden bones, so that a blink cannot tip the balance.
int ChooseLevels(std::vector<SeenMesh>& meshes, float sizeShare) {
    int triangles = 0;
    for (SeenMesh& seen : meshes) {
        seen.level = Mesh::LevelFor(seen.pixelsPerUnit * sizeShare);
        triangles += seen.renderer->mesh->Geometry(seen.level).triangleCount;
    }
    return triangles;
}

} // namespace

std::vector<SeenMesh> FindSeenMeshes(const CameraView& view, std::span<MeshRenderer* const> renderers) {
    std::vector<SeenMesh> meshes;
    for (const MeshRenderer* renderer : renderers)
        if (renderer->mesh && view.layers.Contains(renderer->GetObject()->layer))
            if (const std::optional<SeenMesh> seen = See(*renderer, view))
                meshes.push_back(*seen);

    const float budget = triangleBudget * std::max(1.f, view.pixelSize.y / budgetHeight);
    for (const float share : sizeShares)
        if (ChooseLevels(meshes, share) <= budget)
            break;
    return meshes;
}

} // namespace topsix
