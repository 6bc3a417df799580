/*
 * Places the one or two parts of a limb between its origin and its end. Solve puts the joint at
 * the tip of a triangle with two equal sides, and Span turns and stretches each part to fill its
 * side.
 */
#include "engine/animation/Limb.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace topsix {

void Limb::Check(const Checker& check) const {
    check.Required(end);
    check.Positive(length);
}

void Limb::Solve() {
    SceneObject& upper = *GetObject();
    const Vec3 from = upper.LocalPosition();
    const Vec3 to =
        end->Parent() == upper.Parent() ? end->LocalPosition() : upper.Parent()->InverseTransformPoint(end->Position());
    if (!lower)
        return Span(upper, from, to);

    // Even at full stretch the joint keeps a little bend: a straight arm looks like a stick.
    constexpr float leastBend = 0.2f;
    // With length 1 and the end 1.2 away, half is 0.6 and outward 0.8, so both parts keep scale 1.
    // At 3 away, outward is 0.3 and each part stretches to about 1.53.
    const float half = glm::distance(from, to) / 2;
    const float outward = std::max(std::sqrt(std::max(length * length - half * half, 0.f)), leastBend * half);
    const Vec3 joint = (from + to) / 2.f + Normalized(ProjectOnPlane(bend, to - from)) * outward;
    Span(upper, from, joint);
    Span(*lower, joint, to);
}

void Limb::Span(SceneObject& part, Vec3 from, Vec3 to) const {
    part.SetLocalPosition(from);
    part.SetLocalRotation(FromToRotation(-axisUp, to - from));
    part.SetLocalScale({1, glm::distance(from, to) / length, 1});
}

} // namespace topsix
