#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace topsix {

/// Clips all below its object to the object's rectangle, for drawing and for pointers. The graphics on the object
/// itself are not clipped.
class Mask final : public Component {
public:
    float cornerRadius = 0;

    /// The running mask on this very object, or null.
    static Mask* On(const SceneObject& object);

    /// `cornerRadius`, cut down to what the rectangle has room for.
    float Radius() const;
    /// Whether a point of the object's own space shows through.
    bool Contains(Vec2 localPoint) const;

    void Check(const Checker& check) const;

    REFLECT(Mask, Component, FIELDS(cornerRadius))
};

} // namespace topsix
