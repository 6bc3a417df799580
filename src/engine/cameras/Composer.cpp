/*
 * Turns a pose by pitch and yaw alone so that a direction shows at the chosen screen position. The
 * ray through that position depends on the field of view, which must therefore be set before Turn.
 */
#include "engine/cameras/Composer.h"

#include "engine/cameras/TargetGroup.h"

namespace topsix {

void Composer::Aim(CameraPose& pose, const SceneObject& target, float aspect) const {
    Turn(pose, TargetGroup::CenterOf(target) - pose.position, aspect);
}

Vec2 Composer::HalfView(const CameraPose& pose, float aspect) {
    return Vec2(aspect, 1) * std::tan(Radians(pose.fieldOfView) / 2);
}

void Composer::Turn(CameraPose& pose, Vec3 direction, float aspect) const {
    const Vec3 world = Normalized(direction);
    // Maps 0 to 1 onto -1 to 1, with y flipped because screenY counts downwards: a screenY of 0
    // gives +1, the top edge.
    const Vec3 seen = Normalized({Vec2(2 * screenX - 1, 1 - 2 * screenY) * HalfView(pose, aspect), 1});
    if (world == Vec3(0) || !std::isfinite(screenX + screenY))
        return;
    // Pitch brings the ray through the screen position to the right height; yaw then swings it onto the direction.
    const float length = std::hypot(seen.y, seen.z);
    // Away from the middle column length is below 1, so a steep direction can push the quotient
    // past 1, where asin would give NaN.
    const float elevation = std::asin(Clamp(world.y / length, -1.f, 1.f));
    const float pitch = std::atan2(seen.y, seen.z) - elevation;
    const float yaw = std::atan2(world.x, world.z) - std::atan2(seen.x, length * std::cos(elevation));
    pose.rotation = Euler({Degrees(pitch), Degrees(yaw), 0});
}

} // namespace topsix
