/*
 * Converts between world space, the viewport and the pixels of the camera's target. Both
 * directions rest on ViewMatrix and HalfExtent, so a change to either must keep them inverse to
 * each other. Cameras enter the scene's list when they are enabled and leave it when disabled, and
 * Main chooses from that list.
 */
#include "engine/render/scene/Camera.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace topsix {

namespace {

/// Half of what a camera sees, one unit ahead.
Vec2 HalfExtent(const Camera& camera) {
    // With a field of view of 90 degrees and an aspect of 2, this is 2 by 1.
    return Vec2(camera.Aspect(), 1) * std::tan(Radians(camera.fieldOfView) / 2);
}

} // namespace

Camera* Camera::Main() {
    Camera* newest = nullptr;
    // Enabling appends to the list, so the last match is the newest. A camera that is switched off
    // and on again counts as new.
    for (Camera* camera : PerRun<RenderScene>().cameras)
        if (!camera->targetTexture)
            newest = camera;
    return newest;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Int2(App().Display().width, App().Display().height);
}

float Camera::Aspect() const {
    // A target without any area would otherwise lead to a division by zero.
    const Vec2 size = glm::max(PixelSize(), 1.f);
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The object's scale is left out, so scaling a camera does not distort its picture.
    return viewOverride ? *viewOverride
                        : glm::inverse(Compose(GetObject()->Position(), GetObject()->Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = ViewMatrix() * Vec4(world, 1);
    // A point level with the camera has no projection; it is reported at the centre with distance
    // 0.
    if (local.z == 0)
        return {0.5f, 0.5f, 0};
    // Behind the camera z is negative, which mirrors x and y. Callers must look at z before they
    // use them.
    return {Vec2(local) / (HalfExtent(*this) * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    // Maps pixels to the range from -1 to 1, which the half extent at the given depth then turns
    // into units.
    const Vec2 fromCenter = Vec2(screen) / glm::max(PixelSize(), 1.f) * 2.f - 1.f;
    return glm::inverse(ViewMatrix()) * Vec4(fromCenter * HalfExtent(*this) * screen.z, screen.z, 1);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, nearClip});
    return {origin, Normalized(ScreenToWorld({screen, farClip}) - origin)};
}

void Camera::Check(const Checker& check) const {
    check.Between(fieldOfView, 1, 179);
    check.Positive(nearClip);
    check.That(farClip > nearClip, farClip, "a distance beyond nearClip");
}

void Camera::OnEnable() {
    PerRun<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<RenderScene>().cameras, this);
}

} // namespace topsix
