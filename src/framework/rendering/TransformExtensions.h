#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix::TransformExtensions {

/// A bone's path as a look names it: from just below `to`, or from the topmost ancestor when `to` is not above it.
inline std::string GetPath(const SceneObject& current, const SceneObject* to = nullptr) {
    return current.Path(to);
}

} // namespace topsix::TransformExtensions
