/*
 * Aims at a group of targets and zooms so that its outline fills a set share of the picture. The
 * plain Composer aim comes first; each round then measures the outline from the current pose, sets
 * the field of view and turns towards the outline's centre. Zoom comes before the turn because
 * Turn reads the field of view. Without a TargetGroup on the target, only the plain aim is done.
 */
#include "engine/cameras/GroupComposer.h"

#include "engine/assets/Checker.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/core/Rect.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace topsix {
namespace {

/// Turning changes the outline and zooming changes the turn that is needed, so the two are refined in turn.
constexpr int refinements = 12;
// The tangent grows without bound towards 90 degrees and changes sign beyond it, so the angles
// stop short of that.
constexpr float widestAngle = Radians(85);

/// The rectangle around the members that are ahead, on a plane one unit in front of the camera.
std::optional<Rect> Outline(const TargetGroup& group, const CameraPose& pose) {
    // The bounds start inside out. If no member is ahead they stay so, and the result is empty.
    Vec2 low(infinity), high(-infinity);
    for (const TargetGroup::Member& member : group.members) {
        const Vec3 seen =
            member.target ? Inverse(pose.rotation) * (member.target->Position() - pose.position) : Vec3(0);
        // A member counts only when its whole sphere is in front, which also keeps the quotient
        // for asin below 1. One without a target has depth 0 and drops out unless its radius is
        // negative.
        for (int axis = 0; axis < 2 && seen.z > member.radius; ++axis) {
            const float angle = std::atan2(seen[axis], seen.z);
            // A member straight ahead at distance 2 with radius 1 spreads 30 degrees to each side,
            // so its edges lie at about -0.58 and 0.58.
            const float spread = std::asin(member.radius / std::hypot(seen[axis], seen.z));
            low[axis] = std::fmin(low[axis], std::tan(Clamp(angle - spread, -widestAngle, widestAngle)));
            high[axis] = std::fmax(high[axis], std::tan(Clamp(angle + spread, -widestAngle, widestAngle)));
        }
    }
    return low.x <= high.x ? std::optional(Rect::Between(low, high)) : std::nullopt;
}

} // namespace

void GroupComposer::Aim(CameraPose& pose, const SceneObject& target, float aspect) const {
    Composer::Aim(pose, target, aspect);
    const auto* group = target.GetComponent<TargetGroup>();
    for (int i = 0; group && groupFramingSize > 0 && i < refinements; ++i) {
        const std::optional<Rect> outline = Outline(*group, pose);
        if (!outline)
            return;
        const float forHeight = framing == Framing::Width ? 0 : outline->size.y;
        const float forWidth = framing == Framing::Height ? 0 : outline->size.x / aspect;
        // An outline 1 high with a framing size of 0.5 needs a half height of 1, which is a field
        // of view of 90 degrees.
        const float halfHeight = std::fmax(forHeight, forWidth) / groupFramingSize / 2;
        pose.fieldOfView = Clamp(Degrees(2 * std::atan(halfHeight)), minFieldOfView, maxFieldOfView);
        Turn(pose, pose.rotation * Vec3(outline->Center(), 1), aspect);
    }
}

void GroupComposer::Check(const Checker& check) const {
    check.Positive(groupFramingSize);
    check.Between(minFieldOfView, 1, 179);
    // The minimum is the lower limit here, so that the Clamp in Aim gets its bounds in order.
    check.Between(maxFieldOfView, minFieldOfView, 179);
}

} // namespace topsix
