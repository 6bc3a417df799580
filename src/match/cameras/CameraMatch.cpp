#include "match/cameras/CameraMatch.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/cameras/MatchCameraArea.h"

namespace topsix::Matches {
namespace {

/// With no smoothing time it jumps to the target and the motion stops.
float Approach(float current, float target, float& velocity, float smooth) {
    if (smooth <= 0) {
        velocity = 0;
        return target;
    }
    return SmoothDamp(current, target, velocity, smooth, Time::Delta());
}

} // namespace

void CameraMatch::OnCreate() {
    ManagedVirtualCamera::OnCreate();
    rigGroupComposer = GetComponent<GroupComposer>();
}

void CameraMatch::OnActivate() {
    ManagedVirtualCamera::OnActivate();
    screenYVelocity = 0;
    groupFramingSizeVelocity = 0;
    UpdateGroupComposer(0);
}

void CameraMatch::OnAfterFrame() {
    UpdateGroupComposer(smoothTime);
}

Camera* CameraMatch::MainCamera() {
    const Handle<VorlaCamera> vorla = VorlaCamera::Instance();
    if (vorla && vorla->camera)
        return vorla->camera.Get();
    return Camera::Main();
}

RectTransform* CameraMatch::GameArea() {
    // A hidden screen's rectangle is not laid out, and would aim at a corner.
    const Handle<Uis::MatchCameraArea> area = Uis::MatchCameraArea::Instance();
    RectTransform* gameArea = area ? area->GameAreaRectTransform().Get() : nullptr;
    return gameArea && gameArea->GetObject()->IsActive() ? gameArea : nullptr;
}

void CameraMatch::UpdateGroupComposer(float smooth) {
    Camera* camera = MainCamera();
    const RectTransform* gameArea = GameArea();
    if (!rigGroupComposer || !camera || !gameArea || !front || !back || !backRight || !backLeft)
        return;
    const Vec2 pixels = camera->PixelSize();
    const Rect area = gameArea->WorldRect();
    if (pixels.x <= 0 || pixels.y <= 0 || area.size.x <= 0 || area.size.y <= 0)
        return;

    // The game area's middle in the viewport, 0 to 1 from the bottom left; the composer counts y from the top.
    const Vec2 viewport = area.Center() / pixels;
    GroupComposer& composer = *rigGroupComposer;
    composer.screenX = Approach(composer.screenX, viewport.x, screenYVelocity, smooth);
    composer.screenY = 1 - viewport.y;

    screenPositionFront = camera->WorldToScreen(front->Position());
    screenPositionBack = camera->WorldToScreen(back->Position());
    screenPositionBackRight = camera->WorldToScreen(backRight->Position());
    screenPositionBackLeft = camera->WorldToScreen(backLeft->Position());

    // How much wider the stage looks, width to depth, than the game area is, width to height.
    const float depth = screenPositionBack.y - screenPositionFront.y;
    const float width = screenPositionBackRight.x - screenPositionBackLeft.x;
    const float ratio = depth > 0 ? width / depth / (area.size.x / area.size.y) : 1;
    const float shrink = ratio > 1 ? 1 / ratio : 1;

    const float target = shrink * groupFramingFactor * area.size.y / pixels.y;
    composer.groupFramingSize = Approach(composer.groupFramingSize, target, groupFramingSizeVelocity, smooth);
}

void CameraMatch::Check(const Checker& check) const {
    check.Required(front);
    check.Required(back);
    check.Required(backRight);
    check.Required(backLeft);
    check.NotNegative(smoothTime);
    check.Positive(groupFramingFactor);
}

} // namespace topsix::Matches
