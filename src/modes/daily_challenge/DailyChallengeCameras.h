#pragma once

#include "framework/cameras/ManagedVirtualCamera.h"
#include "framework/core/utils/Range.h"

namespace topsix {

class GroupComposer;

/// Frames a room's crowd in the free zone between the question and the answer buttons, looser on longer screens.
class CameraRoom : public ManagedVirtualCamera {
public:
    Range groupFramingRatio{0.8f, 1.15f};

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    Handle<GroupComposer> groupFraming;

    REFLECT(CameraRoom, ManagedVirtualCamera, FIELDS(groupFramingRatio))
};

/// Frames one door from the side.
class CameraDoor : public ManagedVirtualCamera {
public:
    Handle<SceneObject> transformTarget;

    /// Keeps the offset's height and depth.
    void SetFollowOffsetX(float value);
    void SetTarget(const SceneObject& target);

protected:
    void OnCreate() override;

private:
    REFLECT(CameraDoor, ManagedVirtualCamera, FIELDS(transformTarget))
};

} // namespace topsix
