#pragma once

#include "engine/cameras/CameraPose.h"
#include "engine/scene/Component.h"

#include <vector>

namespace topsix {

/// A shot that the real camera can take. It draws nothing and never moves its object: the `CameraBrain` asks the live
/// one for its pose. One on a child object of a `CompoundCamera` belongs to that, and never goes live by itself.
class VirtualCameraBase : public Component {
public:
    /// The running camera with the highest is live; among equals, the one that began to run last.
    int priority = 0;

    /// For a picture of that width over height, from where its targets are now.
    virtual CameraPose Pose(float aspect) const = 0;

    /// For cameras that keep time: the first comes when it goes live, the second in every frame that shows it.
    virtual void Restart() {}
    virtual void Advance(float /*deltaTime*/, float /*aspect*/) {}

    /// The one that should be live; null when none is running.
    static VirtualCameraBase* Foremost();

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(VirtualCameraBase, Component, FIELDS(priority))
};

} // namespace topsix
