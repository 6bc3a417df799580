#pragma once

#include "engine/scene/Component.h"

namespace topsix {
class Animator;
}

namespace topsix::Contestants {

/// Puts the avatar's right hand on its buzzer while the press clip asks for it: the hand goes the share
/// "PushButton" of the way to the target. The target stays once it is set.
class ContestantIkHelper : public Component {
public:
    void SetButtonTarget(Handle<SceneObject> target) { buttonTarget = std::move(target); }
    const Handle<SceneObject>& ButtonTarget() const { return buttonTarget; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInverseKinematics();

    Handle<Animator> animator;
    Handle<SceneObject> buttonTarget;

    REFLECT(ContestantIkHelper, Component, FIELDS(animator, buttonTarget))
};

} // namespace topsix::Contestants
