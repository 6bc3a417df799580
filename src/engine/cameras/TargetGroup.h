#pragma once

#include "engine/assets/Checker.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace topsix {

/// Makes its object stand for several others when a virtual camera follows it or looks at it.
class TargetGroup : public Component {
public:
    struct Member {
        /// Counts whether it is active or not, until it is destroyed.
        Handle<SceneObject> target;
        /// The room to leave around it.
        float radius = 0;

        void Check(const Checker& check) const { check.NotNegative(radius); }
        REFLECT(Member, void, FIELDS(target, radius))
    };

    std::vector<Member> members;

    /// The middle of the box around the object's group, or without one its own position.
    static Vec3 CenterOf(const SceneObject& object);

    REFLECT(TargetGroup, Component, FIELDS(members))
};

} // namespace topsix
