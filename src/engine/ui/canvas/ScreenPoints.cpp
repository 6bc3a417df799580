#include "engine/ui/canvas/ScreenPoints.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace topsix {
namespace {

struct Crossing {
    Vec2 point;
    float distance;
};

/// Where a line passes through the object's own x-y plane.
std::optional<Crossing> Cross(const SceneObject& object, Vec3 origin, Vec3 direction) {
    const Vec3 x = object.LocalToWorld()[0], y = object.LocalToWorld()[1];
    const Vec3 offset = origin - object.Position(), normal = glm::cross(x, y);
    const float facing = glm::dot(normal, direction);
    if (glm::abs(facing) < std::numeric_limits<float>::min())
        return std::nullopt;
    const Vec2 point(glm::dot(glm::cross(offset, y), direction), glm::dot(glm::cross(x, offset), direction));
    return Crossing{point / facing, -glm::dot(normal, offset) / facing};
}

} // namespace

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    const Canvas* canvas = Canvas::Of(object);
    if (!canvas || !canvas->IsOverlay())
        return std::nullopt;
    const auto crossing = Cross(object, Vec3(screenPoint, 0), axisForward);
    return crossing ? std::optional(crossing->point) : std::nullopt;
}

std::optional<Vec2> LocalToScreen(const SceneObject& object, Vec2 localPoint) {
    const Canvas* canvas = Canvas::Of(object);
    if (!canvas || !canvas->IsOverlay())
        return std::nullopt;
    return Vec2(object.TransformPoint(Vec3(localPoint, 0)));
}

} // namespace topsix
