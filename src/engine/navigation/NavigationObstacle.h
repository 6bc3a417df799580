#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

namespace topsix {

/// A box that closes the mesh of the `NavigationSurface` above it for as long as it runs. Switching it costs next to
/// nothing, unless it is new or has moved since the mesh was built: then switching it on rebuilds the mesh.
class NavigationObstacle : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};

    Convex Shape() const;

    void Check(const Checker& check) const;

protected:
    void OnEnable() override { Switched(); }
    void OnDisable() override { Switched(); }

private:
    void Switched();

    REFLECT(NavigationObstacle, Component, FIELDS(center, size))
};

} // namespace topsix
