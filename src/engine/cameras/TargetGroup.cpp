/*
 * Reduces a group, or a plain object, to the single point that cameras follow and look at.
 */
#include "engine/cameras/TargetGroup.h"

#include "engine/scene/SceneObject.h"

namespace topsix {

Vec3 TargetGroup::CenterOf(const SceneObject& object) {
    Vec3 low(infinity), high(-infinity);
    if (const auto* group = object.GetComponent<TargetGroup>())
        for (const Member& member : group->members)
            if (member.target) {
                low = glm::min(low, member.target->Position() - member.radius);
                high = glm::max(high, member.target->Position() + member.radius);
            }
    // Without a living member the box stays inverted, so the test fails. Members at x 0 with
    // radius 1 and x 10 with radius 3 span -1 to 13, which gives 6.
    return low.x <= high.x ? (low + high) / 2.f : object.Position();
}

} // namespace topsix
