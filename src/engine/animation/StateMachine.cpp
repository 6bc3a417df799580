/*
 * Keeps a list of playbacks and blends each over those before it. Enter adds one, Advance ages
 * them and drops the covered ones, and Due only reports a transition, leaving it to the caller to
 * enter a target. Enter must come first, since Advance and Due use `state` and the newest
 * playback.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/Animators.h"
#include "engine/animation/Skeleton.h"

namespace topsix {

float StateMachine::Playback::Weight() const {
    // A fade of 0 must return here, as smoothstep is undefined for equal edges.
    return age >= fade ? 1 : glm::smoothstep(0.f, fade, age);
}

void StateMachine::Enter(const AnimatorState& next, std::span<const float> values) {
    Playback playback{next.clip, next.speed, state ? next.fade : 0};
    if (next.scatter > 0 && next.clip) {
        Random& random = Animators::Get().random;
        playback.speed *= 1 + random.Range(-next.scatter, next.scatter);
        playback.start = next.clip->loopFrom == 0 ? random.Value() * next.clip->Length() : 0;
    }
    state = &next;
    playbacks.push_back(playback);
    // A step of 0 plays nothing but sets the new playback's shift before it is first sampled.
    Advance(0, values);
}

void StateMachine::Advance(float deltaTime, std::span<const float> values) {
    for (Playback& playback : playbacks) {
        playback.age += deltaTime;
        playback.step = deltaTime * playback.speed;
        playback.played += playback.step;
    }
    // Kept out of `step`: Travel measures the last step at the current shift, so a change of
    // offset makes no root motion by itself.
    if (state->clip && state->offsetParameter >= 0)
        playbacks.back().shift = values[state->offsetParameter] * state->clip->Length();
    // From the newest back, the first at full weight hides all before it. The loop stops short of
    // the oldest, so one playback remains, and the break is needed because erase invalidates the
    // iterator.
    for (auto playback = playbacks.end() - 1; playback != playbacks.begin(); --playback) {
        if (playback->Weight() >= 1) {
            playbacks.erase(playbacks.begin(), playback);
            break;
        }
    }
}

const AnimatorState::Transition* StateMachine::Due(std::span<const float> values) const {
    // Counts what was played, not the place in the clip: begun at 1.5 of 2 seconds, it is done
    // after 2 more.
    const bool done = !state->clip || playbacks.back().played >= state->clip->Length();
    for (const AnimatorState::Transition& transition : state->transitions)
        if (transition.condition.Holds(values, done))
            return &transition;
    return nullptr;
}

float StateMachine::Curve(std::string_view name, float otherwise) const {
    float value = otherwise;
    for (const Playback& playback : playbacks) {
        // With 1 from an old clip at full weight, `otherwise` at 0 and a new clip without the
        // curve at weight 0.25, the value is 0.75.
        const std::optional<float> own =
            playback.clip ? playback.clip->SampleCurve(name, playback.Time()) : std::nullopt;
        value = Lerp(value, own.value_or(otherwise), playback.Weight());
    }
    return value;
}

BoneChannel::Values StateMachine::Travel() const {
    BoneChannel::Values travel{};
    for (const Playback& playback : playbacks) {
        const BoneChannel::Values from =
            playback.clip ? playback.clip->Travel(playback.Time() - playback.step) : BoneChannel::Values{};
        const BoneChannel::Values to = playback.clip ? playback.clip->Travel(playback.Time()) : from;
        for (int channel = 0; channel < BoneChannel::count; ++channel)
            travel[channel] = Lerp(travel[channel], to[channel] - from[channel], playback.Weight());
    }
    return travel;
}

void StateMachine::Mix(Skeleton& skeleton) const {
    for (const Playback& playback : playbacks)
        skeleton.Mix(playback.clip, playback.Time(), playback.Weight());
    skeleton.EndLayer();
}

} // namespace topsix
