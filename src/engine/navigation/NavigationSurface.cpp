/*
 * Builds the mesh and its crowd when `CurrentMesh` first needs them, and drops both when the
 * surface stops. Obstacles only set flags when they switch; the next `CurrentMesh` then either
 * rebuilds or just opens and closes gates. `obstacles` keeps the order of the recipe's gates,
 * which links an obstacle to its gate by index.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/core/Application.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/MeshRecipe.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {
namespace {

// An obstacle's own collider is left out because it would be cut from the ground for good, and its
// gate could never open.
bool IsScenery(const Collider& collider) {
    const SceneObject& object = *collider.GetObject();
    return !collider.isTrigger && !collider.Body() && !object.GetComponentInParents<NavigationAgent>() &&
           !object.GetComponent<NavigationObstacle>();
}

/// Unlike `IsRunning`, this holds during the creation hooks of a scene too.
bool IsInPlace(const Component& component) {
    return component.IsEnabled() && component.GetObject()->IsActive() && !component.IsDoomed();
}

} // namespace

// Defined here because the header only declares the types that the `unique_ptr`s delete.
NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Build() {
    Drop();
    // Set before baking, so a bake that throws or finds no ground is not repeated on each call.
    // `obstaclesChanged` makes `CurrentMesh` set the flags, without which nothing on the new mesh
    // is open.
    built = obstaclesChanged = true;
    mesh = Bake(Survey());
    if (mesh)
        crowd = std::make_unique<Crowd>(*mesh);
}

NavigationMesh* NavigationSurface::CurrentMesh() {
    if (!IsRunning())
        return nullptr;
    // Comes before the gates are set, as building renews `obstacles`.
    if (!built)
        Build();
    if (std::exchange(obstaclesChanged, false) && mesh) {
        std::vector<bool> closed;
        for (const KnownObstacle& known : obstacles)
            closed.push_back(known.obstacle && known.obstacle->IsRunning());
        mesh->CloseGates(closed);
        crowd->Replan();
    }
    return mesh.get();
}

void NavigationSurface::Check(const Checker& check) const {
    check.NotNegative(agentRadius);
    check.Between(agentHeight, 0.1, 5);
    check.That(stepHeight >= 0 && stepHeight < agentHeight, stepHeight, "0 or more, and less than agentHeight");
    check.Between(maxSlope, 1, 85);
    check.Between(cellSize, 0.02, 2);
}

void NavigationSurface::OnEnable() {
    PerRun<NavigationWorld>().surfaces.push_back(this);
}

void NavigationSurface::OnDisable() {
    std::erase(PerRun<NavigationWorld>().surfaces, this);
    Drop();
}

void NavigationSurface::Drop() {
    // The crowd goes first, since it was made from the mesh.
    crowd.reset();
    mesh.reset();
    obstacles.clear();
    built = false;
}

// Adds to `obstacles`, which `Build` has emptied before.
MeshRecipe NavigationSurface::Survey() {
    MeshRecipe recipe{agentRadius, agentHeight, stepHeight, maxSlope, cellSize};
    for (const Collider* collider : GetObject()->GetComponentsInChildren<Collider>())
        if (IsInPlace(*collider) && IsScenery(*collider))
            recipe.solids.push_back(collider->Shape());
    for (const NavigationArea* area : GetObject()->GetComponentsInChildren<NavigationArea>()) {
        const SceneObject& object = *area->GetObject();
        const Vec3 size = glm::abs(Vec3(area->size.x, 0, area->size.y) * object.WorldScale());
        if (IsInPlace(*area))
            recipe.patches.push_back(
                {{object.Position(), object.Rotation(), size / 2.f}, Navigation::AreaIndex(area->name)});
    }
    // Obstacles that are off get gates too, so that switching them on later needs no new mesh.
    for (NavigationObstacle* obstacle : GetObject()->GetComponentsInChildren<NavigationObstacle>(true)) {
        obstacles.push_back({obstacle, obstacle->Shape()});
        recipe.gates.push_back(obstacle->Shape());
    }
    return recipe;
}

// A moved obstacle no longer matches its recorded shape and counts as new. One that is switched
// off never causes a rebuild.
void NavigationSurface::ObstacleSwitched(const NavigationObstacle& obstacle) {
    obstaclesChanged = true;
    const auto isKnown = [&](const KnownObstacle& known) {
        return known.obstacle == &obstacle && known.shape == obstacle.Shape();
    };
    if (obstacle.IsRunning() && std::ranges::none_of(obstacles, isKnown))
        built = false;
}

} // namespace topsix
