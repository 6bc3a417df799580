/*
 * Gives an obstacle's box in the world and tells the surface above whenever the obstacle is
 * switched on or off.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/assets/Checker.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

Convex NavigationObstacle::Shape() const {
    const SceneObject& object = *GetObject();
    // Mirrored objects have a negative scale, and half sizes must not be negative.
    return {object.TransformPoint(center), object.Rotation(), glm::abs(size * object.WorldScale()) / 2.f};
}

void NavigationObstacle::Check(const Checker& check) const {
    check.That(size.x > 0 && size.y > 0 && size.z > 0, size, "a size above 0");
}

void NavigationObstacle::Switched() {
    if (auto* surface = GetObject()->GetComponentInParents<NavigationSurface>())
        surface->ObstacleSwitched(*this);
}

} // namespace topsix
