#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace topsix {

/// Makes its object the upper part of an arm or leg that always runs to its `end`, bending when that is near and
/// stretching when it is far. Clips therefore place hands and feet, and a foot stays put while the body sways.
///
/// Each part is modelled hanging down from its origin. The animator above solves its limbs whenever it samples.
class Limb : public Component {
public:
    /// The hand or foot. It must not lie below a part of the limb.
    Handle<SceneObject> end;

    void Solve();

    void Check(const Checker& check) const;

private:
    void Span(SceneObject& part, Vec3 from, Vec3 to) const;

    /// A sibling of the upper part. A limb without it has no joint.
    Handle<SceneObject> lower;
    /// Of each part, as modelled.
    float length = 1;
    /// Where the joint points, in the parent's space.
    Vec3 bend{0, 0, -1};

    REFLECT(Limb, Component, FIELDS(end, lower, length, bend))
};

} // namespace topsix
