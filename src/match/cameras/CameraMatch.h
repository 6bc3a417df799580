#pragma once

#include "engine/cameras/GroupComposer.h"
#include "framework/cameras/ManagedVirtualCamera.h"

namespace topsix {
class Camera;
class RectTransform;
} // namespace topsix

namespace topsix::Matches {

/// The shot of a match. It keeps the stage, outlined by four markers, inside the game area of `MatchCameraArea`:
/// its group composer aims at the middle of that area and zooms so that the stage fills the area's height, or less
/// when the stage would be too wide for it. It frames at once when it becomes current and follows smoothly after.
class CameraMatch : public ManagedVirtualCamera {
public:
    /// Markers on the stage's front, back, back-right and back-left edges, as the camera sees them.
    Handle<SceneObject> front, back, backRight, backLeft;
    float smoothTime = 1;
    float groupFramingFactor = 0.95f;

    /// Re-aims and re-zooms; `smooth` is the smoothing time in seconds, 0 to jump to the target. Without a game area,
    /// a drawing camera or the markers it leaves the framing as it is.
    void UpdateGroupComposer(float smooth);

    /// The markers' last projected positions: pixels from the bottom left, and depth.
    Vec3 ScreenPositionFront() const { return screenPositionFront; }
    Vec3 ScreenPositionBack() const { return screenPositionBack; }
    Vec3 ScreenPositionBackRight() const { return screenPositionBackRight; }
    Vec3 ScreenPositionBackLeft() const { return screenPositionBackLeft; }

    void Check(const Checker& check) const;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnAfterFrame() override;

private:
    /// The drawing camera whose picture is framed.
    static Camera* MainCamera();
    static RectTransform* GameArea();

    Handle<GroupComposer> rigGroupComposer;
    Vec3 screenPositionFront{0}, screenPositionBack{0}, screenPositionBackRight{0}, screenPositionBackLeft{0};
    float screenYVelocity = 0;
    float groupFramingSizeVelocity = 0;

    REFLECT(CameraMatch, ManagedVirtualCamera, FIELDS(front, back, backRight, backLeft, smoothTime, groupFramingFactor))
};

} // namespace topsix::Matches
