/*
 * Hooks the avatar's reach for its buzzer into the animator's inverse kinematics, from creation
 * until destruction; an object without an animator is left alone.
 */
#include "match/contestants/ContestantIkHelper.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace topsix::Contestants {

void ContestantIkHelper::OnCreate() {
    if (animator)
        animator->onInverseKinematics.Add({this, &ContestantIkHelper::OnInverseKinematics});
}

void ContestantIkHelper::OnDestroy() {
    if (animator)
        animator->onInverseKinematics.Remove({this, &ContestantIkHelper::OnInverseKinematics});
}

// Runs only as the animator's own listener, so `animator` needs no check.
void ContestantIkHelper::OnInverseKinematics() {
    if (buttonTarget)
        animator->Reach("RightHand", buttonTarget->Position(), animator->GetFloat("PushButton"));
}

} // namespace topsix::Contestants
