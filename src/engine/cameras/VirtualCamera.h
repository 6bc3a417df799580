#pragma once

#include "engine/cameras/VirtualCameraBase.h"

namespace topsix {

/// The plain shot: from its object, along that object's z axis. With a `Follower` on the same object it travels with
/// `follow`. It turns to `lookAt`, which a `Composer` or `GroupComposer` on the same object places in the picture.
class VirtualCamera : public VirtualCameraBase {
public:
    float fieldOfView = 35;
    Handle<SceneObject> follow;
    Handle<SceneObject> lookAt;

    CameraPose Pose(float aspect) const override;

    void Check(const Checker& check) const;

protected:
    virtual Vec3 Position() const;

    REFLECT(VirtualCamera, VirtualCameraBase, FIELDS(fieldOfView, follow, lookAt))
};

/// Keeps the `VirtualCamera` of its object at an offset from what that follows.
class Follower : public Component {
public:
    /// Along the world's axes.
    Vec3 followOffset{0, 0, -10};

    REFLECT(Follower, Component, FIELDS(followOffset))
};

} // namespace topsix
