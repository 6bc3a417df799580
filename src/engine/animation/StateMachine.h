#pragma once

#include "engine/animation/AnimatorState.h"

namespace topsix {

class Skeleton;

/// One layer of an animator at play: its state, and the states that are still fading out under it.
/// `values` are the animator's parameters.
class StateMachine {
public:
    /// The first state takes over at once, and later ones fade in.
    void Enter(const AnimatorState& state, std::span<const float> values);
    void Advance(float deltaTime, std::span<const float> values);
    /// The transition that is due, or null.
    const AnimatorState::Transition* Due(std::span<const float> values) const;
    const AnimatorState& State() const { return *state; }

    /// The curve's value, with `otherwise` standing in for clips that lack it.
    float Curve(std::string_view name, float otherwise) const;
    /// The root motion of the last step.
    BoneChannel::Values Travel() const;
    void Mix(Skeleton& skeleton) const;

private:
    /// Holds its clip itself, since it may fade out after its controller has gone.
    struct Playback {
        Ref<AnimationClip> clip;
        float speed = 1, fade = 0;
        /// Where in the clip it began, and how much of the clip it has played, in all and in the last step.
        float start = 0, played = 0, step = 0;
        float shift = 0;
        float age = 0;

        float Time() const { return start + shift + played; }
        float Weight() const;
    };

    const AnimatorState* state = nullptr;
    /// Oldest first.
    std::vector<Playback> playbacks;
};

} // namespace topsix
