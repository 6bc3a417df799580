#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>
#include <vector>

namespace topsix {

class AnimatorController;
class Skeleton;
class StateMachine;
struct AnimatorState;

/// Plays a controller's clips on the objects below it: a character's bones, a door's leaves, the lid of a box.
///
/// States, parameters and root motion advance every frame. The objects are moved only for a frame that is drawn, or by
/// `Sample`. Switching the animator or its object off and on starts it again from the first state, without the triggers
/// that were waiting; other parameters keep their values. Using a parameter that the controller lacks is logged as an
/// error.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Scales the time of every state.
    float speed = 1;
    /// Whether the clips' `travel` moves and turns this object.
    bool applyRootMotion = false;
    /// Raised while a pose is sampled, after the clips and before the limbs follow: the moment to call `Reach`.
    Callback<> onInverseKinematics;

    const Ref<AnimatorController>& Controller() const { return controller; }
    /// Fades into the new controller's first state, with all parameters at 0.
    void SetController(Ref<AnimatorController> controller);

    /// A trigger waits until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    /// A clip that has a curve of this name gives the value while it plays.
    float GetFloat(std::string_view name) const;

    /// The state that the body is in or is fading into; empty while the animator is off.
    std::string_view StateName() const;

    /// Moves the objects to where the clips have them now.
    void Sample();
    /// Draws the end of a limb, such as "RightHand", that share of the way to a point in the world.
    void Reach(std::string_view end, Vec3 goal, float weight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;
    void OnFieldsSet() override;
    void Start();
    void Advance(float deltaTime);
    void Travel();
    void TakeTransitions();
    /// One state for each layer; null for a layer that stays as it is.
    void Enter(std::span<const AnimatorState* const> states);
    void Set(int index, float value);
    float Get(int index) const;

    Ref<AnimatorController> controller;

    /// In the order of the controller's parameters.
    std::vector<float> values;
    /// The body's, then the overlays'.
    std::vector<StateMachine> machines;
    std::unique_ptr<Skeleton> skeleton;

    REFLECT(Animator, Component, FIELDS(controller, speed, applyRootMotion))
};

} // namespace topsix
