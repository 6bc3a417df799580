/*
 * Converts between screen pixels and points in an object's plane. Both ways first look up the
 * object's canvas: an overlay needs no camera, as its world x and y are pixels, while a canvas in
 * the world goes through the main camera, provided that it shows the layer of the canvas's root.
 */
#include "engine/ui/canvas/ScreenPoints.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace topsix {
namespace {

/// Where the ray's line passes through the object's own x-y plane.
std::optional<Vec2> Cross(const SceneObject& object, const Ray& ray) {
    const Vec3 x = object.LocalToWorld()[0], y = object.LocalToWorld()[1];
    const Vec3 offset = ray.origin - object.Position();
    const auto volume = [&](Vec3 a, Vec3 b) { return glm::dot(glm::cross(a, b), ray.direction); };
    if (glm::abs(volume(x, y)) < std::numeric_limits<float>::min())
        return std::nullopt;
    // Cramer's rule, with axes that carry the object's scale: an offset of 200 along x at a scale
    // of 2 gives 400 / 4 = 100 local units.
    return Vec2(volume(offset, y), volume(x, offset)) / volume(x, y);
}

const Camera* CameraThatShows(const Canvas& canvas) {
    const Camera* camera = Camera::Main();
    return camera && camera->cullingMask.Contains(canvas.Root().GetObject()->layer) ? camera : nullptr;
}

} // namespace

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    const Canvas* canvas = Canvas::Of(object);
    if (canvas && canvas->IsOverlay())
        return Cross(object, {Vec3(screenPoint, 0), axisForward});
    const Camera* camera = canvas ? CameraThatShows(*canvas) : nullptr;
    const std::optional<Vec2> point = camera ? Cross(object, camera->ScreenToRay(screenPoint)) : std::nullopt;
    // The line also runs behind the camera.
    return point && LocalToScreen(object, *point) ? point : std::nullopt;
}

std::optional<Vec2> LocalToScreen(const SceneObject& object, Vec2 localPoint) {
    const Canvas* canvas = Canvas::Of(object);
    const Vec3 world = object.TransformPoint(Vec3(localPoint, 0));
    if (canvas && canvas->IsOverlay())
        return Vec2(world);
    const Camera* camera = canvas ? CameraThatShows(*canvas) : nullptr;
    // Without a camera z stays 0, which the test below turns into no point.
    const Vec3 point = camera ? camera->WorldToScreen(world) : Vec3(0);
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

} // namespace topsix
