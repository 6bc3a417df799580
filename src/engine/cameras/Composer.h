#pragma once

#include "engine/cameras/CameraPose.h"
#include "engine/scene/Component.h"

namespace topsix {

/// Turns the `VirtualCamera` of its object, keeping it level, so that what it looks at shows at a place in the picture.
class Composer : public Component {
public:
    /// From 0 at the left to 1 at the right.
    float screenX = 0.5f;
    /// From 0 at the top to 1 at the bottom.
    float screenY = 0.5f;

    virtual void Aim(CameraPose& pose, const SceneObject& target, float aspect) const;

protected:
    /// Half of what the pose sees, one unit ahead.
    static Vec2 HalfView(const CameraPose& pose, float aspect);
    /// Turns the pose so that this direction in the world shows at the screen position.
    void Turn(CameraPose& pose, Vec3 direction, float aspect) const;

    REFLECT(Composer, Component, FIELDS(screenX, screenY))
};

} // namespace topsix
