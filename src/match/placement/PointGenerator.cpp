/*
 * Runs the build-once logic shared by the generators: the subclass fills the local points, and a
 * flag stops a second build until it is cleared. World positions are computed afresh on each call.
 */
#include "match/placement/PointGenerator.h"

#include "engine/scene/SceneObject.h"

namespace topsix {

void PointGenerator::OnFirstFrame() {
    if (initializeAtStart)
        Initialize();
}

void PointGenerator::Initialize() {
    if (isInitialized)
        return;
    UpdatePointList();
    isInitialized = true;
}

std::vector<Vec3> PointGenerator::WorldPositionPoint() const {
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec3& point : points)
        world.push_back(GetObject()->TransformPoint(point));
    return world;
}

} // namespace topsix
