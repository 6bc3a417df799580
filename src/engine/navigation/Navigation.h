#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

/// Questions to the navigation meshes of all running surfaces.
namespace topsix::Navigation {

constexpr int maxAreas = 8;
constexpr int allAreas = -1;
/// Area 0, which is all ground that has no other name.
constexpr std::string_view walkableArea = "Walkable";

/// A name gets its number on first use. Throws when a run uses more than `maxAreas` names.
int AreaIndex(std::string_view name);

/// The nearest point within that distance, on an area whose bit `1 << AreaIndex` is in the mask and that no obstacle
/// blocks.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance, int areaMask = allAreas);

} // namespace topsix::Navigation
