#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace topsix {

class SceneObject;

/// Where a screen pixel lies in the plane of a piece of UI, in that object's own space. Nothing when the object is on
/// no canvas, scaled to nothing, seen edge on, or in the world and not before the main camera.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
/// The other way.
std::optional<Vec2> LocalToScreen(const SceneObject& object, Vec2 localPoint);

} // namespace topsix
