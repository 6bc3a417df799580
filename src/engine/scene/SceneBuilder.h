#pragma once

#include "engine/assets/Node.h"

#include <vector>

namespace topsix {

class SceneObject;

/// Builds dormant objects from expanded data. They may refer to each other. On a `DataError` nothing is left behind.
std::vector<SceneObject*> BuildDormant(const std::vector<Node>& descriptions);

} // namespace topsix
