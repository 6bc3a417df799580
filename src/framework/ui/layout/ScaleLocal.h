#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix {

/// Holds its object at one scale in the world, whatever its parents do.
class ScaleLocal : public Component {
public:
    float scale = 1;

private:
    void OnAfterFrame() override {
        const SceneObject* parent = GetObject()->Parent();
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        if (above.x != 0 && above.y != 0 && above.z != 0)
            GetObject()->SetLocalScale(scale / above);
    }

    REFLECT(ScaleLocal, Component, FIELDS(scale))
};

} // namespace topsix
