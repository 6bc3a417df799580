#pragma once

#include "engine/assets/Checker.h"
#include "engine/core/Math.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

#include <string>

namespace topsix {

/// A rectangle of ground around its object, for the `NavigationSurface` above it. It needs no collider. Where areas
/// overlap, the later one's name counts.
class NavigationArea : public Component {
public:
    /// Along x and z.
    Vec2 size{10};
    std::string name{Navigation::walkableArea};

    void Check(const Checker& check) const { check.That(size.x > 0 && size.y > 0, size, "a size above 0"); }
    REFLECT(NavigationArea, Component, FIELDS(size, name))
};

} // namespace topsix
