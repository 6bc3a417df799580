#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Condition.h"
#include "engine/animation/StateBehaviour.h"

namespace topsix {

/// A clip in a controller, and the ways into and out of it.
struct AnimatorState {
    struct Transition {
        Condition condition;
        /// One of these, at random.
        std::vector<const AnimatorState*> targets;
    };

    /// Without one, the state leaves everything at rest.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Seconds in which it takes over.
    float fade = 0.15f;
    /// Keeps a crowd out of step: the speed varies by up to this share, and a loop starts anywhere.
    float scatter = 0;
    /// A float parameter that shifts the clip by a share of its length.
    Node offset;
    /// A condition, or a list of them, that leads here from any state.
    Node on;
    /// From the names of other states to the conditions that lead there.
    Node to;
    /// The state that follows the clip's end, or a list to draw one from.
    Node then;
    /// Whether the other states' `on` cannot lead out of it.
    bool final = false;
    std::vector<Ref<StateBehaviour>> behaviours;

    // Worked out by the controller.
    std::string name;
    int offsetParameter = -1;
    /// In the order in which they are tried: every state's `on`, then `to`, then `then`.
    std::vector<Transition> transitions;

    void Check(const Checker& check) const;

    REFLECT(AnimatorState, void, FIELDS(clip, speed, fade, scatter, offset, on, to, then, final, behaviours))
};

} // namespace topsix
