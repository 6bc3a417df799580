#pragma once

#include "engine/core/Math.h"

namespace topsix {

class SceneObject;

/// The object of the topmost graphic that catches pointers at this screen pixel, or null. Dirty layouts are laid out
/// first, and what is about to be destroyed no longer counts.
SceneObject* HitTest(Vec2 screenPoint);

} // namespace topsix
