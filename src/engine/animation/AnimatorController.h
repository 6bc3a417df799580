#pragma once

#include "engine/animation/AnimatorState.h"

namespace topsix {

/// Which clip an animator plays when: parameters, the body's states, and overlays whose motion is added on top.
/// docs/authoring.md tells how one is written.
class AnimatorController : public Asset {
public:
    using States = std::map<std::string, AnimatorState>;

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    /// The parameter's place in that list; -1 when there is none of that name and kind.
    int Find(std::string_view name, AnimatorParameter::Kind kind) const;
    const States& BodyStates() const { return states; }
    /// Where the body starts, then where each overlay does.
    const std::vector<const AnimatorState*>& Starts() const { return starts; }

    void OnFieldsSet() override;
    void Check(const Checker& check) const;

private:
    /// The name of the state in which the body and every overlay start.
    static constexpr const char* firstState = "idle";

    void Link(States& layer);
    void LinkExits(AnimatorState& state, const States& layer) const;

    std::vector<std::string> triggers, bools, integers, floats;
    States states;
    std::map<std::string, States> overlays;

    std::vector<AnimatorParameter> parameters;
    std::vector<const AnimatorState*> starts;

    REFLECT(AnimatorController, Asset, FIELDS(triggers, bools, integers, floats, states, overlays))
};

} // namespace topsix
