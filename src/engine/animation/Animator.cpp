/*
 * Runs one state machine for each layer of a controller, all on the same parameter values and one
 * skeleton. `Advance` moves time on, applies root motion and takes transitions, while `Sample`
 * mixes the machines into the skeleton and moves the objects. Parameters of every kind are kept as
 * floats in the controller's order, so the values must be laid out anew whenever the controller
 * changes. An empty list of machines means that the animator is off or has no controller.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Guarded.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace topsix {
namespace {

using Kind = AnimatorParameter::Kind;

int IndexOf(const Animator& animator, std::string_view name, Kind kind) {
    // Indexed by the value of `Kind`, so the names must keep the order of the enum.
    constexpr const char* kindNames[] = {"trigger", "bool", "integer", "float"};
    const int index = animator.Controller() ? animator.Controller()->Find(name, kind) : -1;
    if (index < 0)
        Log::Error("The animator of {} has no {} \"{}\" in its controller \"{}\"", animator.GetObject()->Path(),
                   kindNames[static_cast<int>(kind)], name,
                   animator.Controller() ? animator.Controller()->AssetName() : "");
    return index;
}

} // namespace

// Defined here, where `Skeleton` and `StateMachine` are complete types; the header only declares
// them, and their owners could not be destroyed there.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnFieldsSet() {
    values.assign(controller ? controller->Parameters().size() : 0, 0);
}

void Animator::SetController(Ref<AnimatorController> next) {
    controller = std::move(next);
    // Before `Start`, since entering a state reads the values, and the old ones are laid out for
    // another controller.
    OnFieldsSet();
    if (IsRunning())
        Start();
}

void Animator::OnEnable() {
    // Joined before `Start`, whose behaviours may switch the animator off again: `OnDisable` must
    // then find it to remove.
    Animators::Get().Add(*this);
    Start();
}

void Animator::OnDisable() {
    Animators::Get().Remove(*this);
    // With the machines gone, the next `Start` makes new ones, with no earlier state to fade from.
    machines.clear();
    for (std::size_t index = 0; index < values.size(); ++index)
        if (controller->Parameters()[index].kind == Kind::Trigger)
            values[index] = 0;
}

void Animator::Start() {
    // Made once, then kept through switching off and through changes of controller.
    if (!skeleton)
        skeleton = std::make_unique<Skeleton>(*GetObject());
    // Machines that already exist are kept, so that a new controller can fade in from where they
    // stand.
    machines.resize(controller ? controller->Starts().size() : 0);
    if (controller)
        Enter(controller->Starts());
}

void Animator::Advance(float deltaTime) {
    for (StateMachine& machine : machines)
        machine.Advance(deltaTime * speed, values);
    // Taken before the transitions, so the step belongs to the states that have just been
    // advanced.
    if (applyRootMotion && !machines.empty())
        Travel();
    TakeTransitions();
}

void Animator::Travel() {
    const BoneChannel::Values step = machines.front().Travel();
    SceneObject& object = *GetObject();
    // The step is in the object's own space: at scale 2, a step of 1 moves it 2, along its
    // rotation from before this step's yaw.
    const Vec3 move = Vec3(step[BoneChannel::x], step[BoneChannel::y], step[BoneChannel::z]) * object.LocalScale();
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * move);
    // Normalized, or rounding errors would build up in the rotation frame after frame.
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * AngleAxis(step[BoneChannel::yaw], axisUp)));
}

void Animator::TakeTransitions() {
    // Every layer sees a trigger before it is used up.
    std::vector<const AnimatorState*> next;
    std::vector<const Condition*> met;
    for (std::size_t layer = 0; layer < machines.size(); ++layer) {
        if (const AnimatorState::Transition* due = machines[layer].Due(values)) {
            // Sized only once a layer is due, so an empty list means that nothing changes. Layers
            // that are not due stay null.
            next.resize(machines.size());
            // One of the targets is drawn at random, so a transition needs at least one.
            next[layer] = due->targets[Animators::Get().random.Range(0, static_cast<int>(due->targets.size()))];
            met.push_back(&due->condition);
        }
    }
    // Used up before `Enter`, whose behaviours may set a trigger again or replace the controller
    // that these conditions belong to.
    for (const Condition* condition : met)
        condition->Consume(values);
    if (!next.empty())
        Enter(next);
}

void Animator::Enter(std::span<const AnimatorState* const> states) {
    // Behaviours come last, since one may switch the animator off or give it another controller.
    std::vector<Ref<StateBehaviour>> behaviours;
    for (std::size_t layer = 0; layer < states.size(); ++layer) {
        if (const AnimatorState* state = states[layer]) {
            machines[layer].Enter(*state, values);
            if (state->clip)
                skeleton->Bind(state->clip);
            // Copied out of the state, which may go with its controller once a behaviour replaces
            // that.
            behaviours.insert(behaviours.end(), state->behaviours.begin(), state->behaviours.end());
        }
    }
    for (const Ref<StateBehaviour>& behaviour : behaviours)
        Guarded([&] { behaviour->OnStateEnter(*this); });
}

std::string_view Animator::StateName() const {
    return machines.empty() ? std::string_view() : machines.front().State().name;
}

void Animator::Sample() {
    if (machines.empty())
        return;
    for (const StateMachine& machine : machines)
        machine.Mix(*skeleton);
    // The clips must be applied before the callback, since `Reach` starts from where they have put
    // the limb's end.
    skeleton->Apply();
    Guarded([this] { onInverseKinematics.Invoke(); });
    // Comes last, so that the limbs follow the ends that `Reach` has moved.
    skeleton->SolveLimbs();
}

void Animator::Reach(std::string_view end, Vec3 goal, float weight) {
    // With weight 0.25, an end at 0 and a goal at 8 put it at 2. An animator that has never
    // started has no skeleton, and ends in the error below.
    if (SceneObject* object = skeleton ? skeleton->LimbEnd(end) : nullptr)
        object->SetPosition(Lerp(object->Position(), goal, weight));
    else
        Log::Error("No limb of {} ends in \"{}\"", GetObject()->Path(), end);
}

void Animator::Set(int index, float value) {
    // `IndexOf` gives -1 for a parameter it has logged as missing; the write is then dropped, and
    // `Get` answers 0.
    if (index >= 0)
        values[index] = value;
}

float Animator::Get(int index) const {
    return index >= 0 ? values[index] : 0;
}

void Animator::SetTrigger(std::string_view name) {
    Set(IndexOf(*this, name, Kind::Trigger), 1);
}

void Animator::ResetTrigger(std::string_view name) {
    Set(IndexOf(*this, name, Kind::Trigger), 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(IndexOf(*this, name, Kind::Bool), value);
}

void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16777216; larger ones may come back changed.
    Set(IndexOf(*this, name, Kind::Integer), static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(IndexOf(*this, name, Kind::Float), value);
}

bool Animator::GetBool(std::string_view name) const {
    return Get(IndexOf(*this, name, Kind::Bool)) != 0;
}

int Animator::GetInteger(std::string_view name) const {
    return RoundToInt(Get(IndexOf(*this, name, Kind::Integer)));
}

float Animator::GetFloat(std::string_view name) const {
    const float value = Get(IndexOf(*this, name, Kind::Float));
    // Only the body's layer is asked for a curve. The parameter is looked up first, so a name that
    // only a curve has is still logged as an error.
    return machines.empty() ? value : machines.front().Curve(name, value);
}

} // namespace topsix
