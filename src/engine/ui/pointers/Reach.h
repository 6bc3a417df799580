#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace topsix {

class SceneObject;

/// Whether a player could put a finger on an object to some effect, and where.
struct Reach {
    /// A screen pixel, as near the object's middle as may be.
    std::optional<Vec2> point;
    /// Without a point, why not: "hidden", "inert", "out of reach" or "covered by " and a path.
    std::string obstacle;

    /// The object may also be a part of the one that handles the tap or drag, such as a button's label.
    static Reach ForTap(SceneObject& object);
    static Reach ForDrag(SceneObject& object);
};

} // namespace topsix
