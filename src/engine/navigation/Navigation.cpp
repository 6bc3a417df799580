/*
 * Numbers the area names of a run and searches the meshes of its running surfaces for the nearest
 * open point. Both work on state kept per run, and a search may build meshes that are not there
 * yet.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Application.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>
#include <string>

namespace topsix::Navigation {
namespace {

// Starts with the default name, so that it gets index 0.
struct AreaNames {
    std::vector<std::string> names{std::string(walkableArea)};
};

} // namespace

int AreaIndex(std::string_view name) {
    std::vector<std::string>& names = PerRun<AreaNames>().names;
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // Reached only by a ninth name, before it is added, so the list stays intact.
    if (index == maxAreas)
        throw std::length_error("too many names of navigation areas: " + std::string(name));
    if (index == std::ssize(names))
        names.emplace_back(name);
    return index;
}

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance, int areaMask) {
    std::optional<Vec3> nearest;
    for (NavigationSurface* surface : PerRun<NavigationWorld>().surfaces) {
        const NavigationMesh* mesh = surface->CurrentMesh();
        if (const auto spot = mesh ? mesh->Nearest(point, maxDistance, areaMask) : std::nullopt) {
            nearest = spot->position;
            // Later surfaces have to match or beat this distance.
            maxDistance = glm::distance(point, spot->position);
        }
    }
    return nearest;
}

} // namespace topsix::Navigation
