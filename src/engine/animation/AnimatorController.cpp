/*
 * Turns an authored controller into linked states that run without looking up names. OnFieldsSet
 * first joins the four name lists into one parameter list and then links the body and each
 * overlay, since conditions store places in that list. Link gives each state the transitions that
 * lead in from anywhere, and LinkExits appends the state's own. Targets and starts are pointers
 * into the state maps, so no entry may be erased afterwards.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Checker.h"

namespace topsix {
namespace {

using Kind = AnimatorParameter::Kind;

std::vector<Node> OneOrMany(const Node& node) {
    return node.IsScalar() ? std::vector{node} : node.Items();
}

const AnimatorState* StateNamed(const Node& name, const AnimatorController::States& layer) {
    const auto state = layer.find(name.Text());
    if (state == layer.end())
        name.Expected("the name of a state");
    return &state->second;
}

} // namespace

void AnimatorState::Check(const Checker& check) const {
    check.Positive(speed);
    check.NotNegative(fade);
    // At 0.9 the slowest speed is still a tenth of the authored one, so a scattered clip keeps
    // running forwards.
    check.Between(scatter, 0, 0.9);
}

void AnimatorController::Check(const Checker& check) const {
    check.That(states.contains(firstState), states, "a state named idle, to start in");
    for (const auto& [name, overlay] : overlays)
        check.That(overlay.contains(firstState), overlays, "a state named idle in every overlay, to start in");
}

int AnimatorController::Find(std::string_view name, Kind kind) const {
    for (int index = 0; index < std::ssize(parameters); ++index)
        if (parameters[index].kind == kind && parameters[index].name == name)
            return index;
    return -1;
}

void AnimatorController::OnFieldsSet() {
    // The parameters are appended, so this expects to run once per object.
    for (const auto& [names, kind] : {std::pair{&triggers, Kind::Trigger},
                                      {&bools, Kind::Bool},
                                      {&integers, Kind::Integer},
                                      {&floats, Kind::Float}})
        for (const std::string& name : *names)
            parameters.push_back({name, kind});
    // The body goes first, which puts its start at the front of `starts`; overlays follow in order
    // of name.
    Link(states);
    for (auto& [name, overlay] : overlays)
        Link(overlay);
}

void AnimatorController::Link(States& layer) {
    starts.push_back(&layer.at(firstState));
    // Gathered from the whole layer before any state is linked, one transition per condition, so a
    // list under `on` means that one of them is enough.
    std::vector<AnimatorState::Transition> fromAnywhere;
    for (const auto& [name, state] : layer)
        for (const Node& text : OneOrMany(state.on))
            fromAnywhere.push_back({Condition(text, parameters), {&state}});

    for (auto& [name, state] : layer) {
        state.name = name;
        if (!state.offset.IsNull() && (state.offsetParameter = Find(state.offset.Text(), Kind::Float)) < 0)
            state.offset.Expected("the name of one of the controller's floats");
        // A trigger may play a state again; a condition that stays true would start it over in every frame.
        for (const AnimatorState::Transition& transition : fromAnywhere)
            if (!state.final && (transition.targets.front() != &state || transition.condition.HasTrigger()))
                state.transitions.push_back(transition);
        LinkExits(state, layer);
    }
}

void AnimatorController::LinkExits(AnimatorState& state, const States& layer) const {
    for (const auto& [target, conditions] : state.to.Entries())
        for (const Node& text : OneOrMany(conditions))
            state.transitions.push_back({Condition(text, parameters), {StateNamed(target, layer)}});

    // Parsing the word `done` makes this an ordinary transition, tried last. Without a `then` it
    // would have no target to draw, so it is left out.
    AnimatorState::Transition atEnd{Condition(Node::Plain("done"), parameters), {}};
    for (const Node& target : OneOrMany(state.then))
        atEnd.targets.push_back(StateNamed(target, layer));
    if (!atEnd.targets.empty())
        state.transitions.push_back(atEnd);
}

} // namespace topsix
