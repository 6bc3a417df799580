/*
 * Moves an avatar one fixed update at a time, bending each step by a capsule sweep and then
 * pulling it onto the navigation mesh. `MoveToPosition` adds `MoveStep` as a listener and
 * `StopMoving` removes it, so `moving` tells whether it is in place. A timed walk adds a tween
 * that races the arrival. Between walks, `OnPhysicsStep` slows a dynamic body that was shoved.
 */
#include "match/contestants/ContestantLocomotion.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/physics/PhysicsExtensions.h"
#include "framework/core/time/SmartTime.h"
#include "match/contestants/Contestant.h"

namespace topsix::Contestants {
namespace {

/// Below this a shoved body keeps its speed, which is then too small to see.
constexpr float restingSpeed = 0.01f;

} // namespace

void ContestantLocomotion::OnCreate() {
    if (capsuleCollider)
        capsuleCollider->SetEnabled(false);
    // Turns the area's index into its bit: index 3 gives the mask 8. The remainder keeps the shift
    // below 32.
    navMeshAreaMask = 1 << (Navigation::AreaIndex(navMeshAreaName) % 32);
}

void ContestantLocomotion::Activate(Modes value) {
    if (isActivated)
        return;
    isActivated = true;
    if (capsuleCollider)
        capsuleCollider->SetEnabled(true);
    rigidbody = GetObject()->AddComponent<RigidBody>();
    SetMode(value);
}

void ContestantLocomotion::SetMode(Modes value) {
    mode = value;
    // Without a body the mode is only stored, and a later `Activate` replaces it with its own
    // argument.
    if (!rigidbody)
        return;
    rigidbody->isKinematic = mode == Modes::Kinematic;
    if (rigidbody->isKinematic)
        rigidbody->velocity = Vec3(0);
}

void ContestantLocomotion::Deactivate() {
    if (!isActivated)
        return;
    isActivated = false;
    if (capsuleCollider)
        capsuleCollider->SetEnabled(false);
    rigidbody->DestroyComponent();
    // The empty handle is what `SetMode`, `MoveStep` and `OnPhysicsStep` test before they touch
    // the body.
    rigidbody = nullptr;
}

void ContestantLocomotion::SetAtPosition(Vec3 position) {
    if (!isActivated)
        throw std::logic_error("a contestant's walker must be activated before it is placed");
    GetObject()->SetPosition(GetPointOnNavMesh(position));
}

Vec3 ContestantLocomotion::GetPointOnNavMesh(Vec3 point) const {
    return Navigation::NearestPoint(point, navMeshDistanceMax, navMeshAreaMask).value_or(point);
}

void ContestantLocomotion::MoveToPosition(Vec3 position, Callback<> callback) {
    if (!isActivated)
        throw std::logic_error("a contestant's walker must be activated before it walks");
    // Comes before the new state is written, so that `MoveStep` is never listed twice.
    StopMoving();
    // The time-out of an earlier walk would otherwise stop this one and call back the walk that was dropped.
    maxDurationTween.Kill();
    // The smoothing state goes back to zero, so each walk speeds up from rest.
    speedCurrent = speedVelocity = lookAtVelocity = 0;
    if (capsuleCollider)
        capsuleCollider->SetEnabled(false);
    previousPosition = GetObject()->Position();
    moveTarget = position;
    arrived = std::move(callback);
    moving = true;
    UpdateEvent::OnFixedUpdate().AddListener({this, &ContestantLocomotion::MoveStep});
}

void ContestantLocomotion::MoveToPosition(Vec3 position, float maxDuration, Callback<> callback) {
    maxDurationTween.Kill();
    // Whichever comes first, arrival or the time-out, ends the other, so `callback` runs once.
    MoveToPosition(position, {this, [this, callback] {
                                  maxDurationTween.Kill();
                                  callback.Invoke();
                              }});
    // Made after the walk has started, because the inner `MoveToPosition` kills the tween it
    // finds.
    maxDurationTween = Tween::DelayedCall(this, maxDuration, [this, callback] {
        if (!moving)
            return;
        StopMoving();
        callback.Invoke();
    });
}

void ContestantLocomotion::MoveStep() {
    SceneObject& self = *GetObject();
    const float dt = SmartTime::DeltaFixed();
    const Vec3 position = self.Position();
    const Vec3 delta = moveTarget - position;
    const float distance = glm::length(delta);
    if (distance <= distanceArrived) {
        // The walk ends before the callback runs, so a walk that the callback starts is not
        // stopped here.
        StopMoving();
        arrived.InvokeOnce();
        return;
    }

    const float travelled = glm::length(position - previousPosition);
    previousPosition = position;
    // The walk clip follows the way really covered: at a `speedCurrent` of 8 the avatar must have
    // moved faster than 2 a second, so one that is held up by an obstacle stands still.
    SetWalk(dt > 0 && travelled / dt > speedCurrent * 0.25f);

    const Vec3 direction = delta / distance;
    speedCurrent = SmoothDamp(speedCurrent, speed, speedVelocity, speedSmoothTime, dt);
    // Capped by the distance left, so the last step does not overshoot. At full speed 10 and a
    // step of 0.02 s it is 0.2.
    const float step = std::min(distance, speedCurrent * dt);

    // Slide along what the capsule meets: keep the part of the way that the sweep allowed across the planned move.
    const Vec3 planned = direction * step;
    // The sweep looks ahead by twice the planned step.
    Vec3 reachable = position;
    if (capsuleMoveTrigger)
        PhysicsExtensions::CapsuleValidateMovement(reachable, self.Rotation(), planned * 2.f, *capsuleMoveTrigger,
                                                   collisionLayerMask);
    else
        reachable += planned * 2.f;
    const Vec3 allowed = reachable - position;
    // With nothing in the way the remainder is zero and the step stays as planned. For a planned
    // (0.2, 0, 0) and an allowed (0.1, 0, 0.1), the part across is (0, 0, 0.1); the sum (0.2, 0,
    // 0.1), cut back to length 0.2, is about (0.18, 0, 0.09).
    const Vec3 corrected = Normalized(planned + allowed - Project(allowed, planned)) * step;
    const Vec3 target = GetPointOnNavMesh(position + corrected);

    const Vec3 forward = self.Forward();
    const float angle = SignedAngle(Vec3(forward.x, 0, forward.z), direction * Vec3(1, 0, 1), axisUp);
    // Smooths the angle that is still to turn towards 0 and turns by the difference: with 90
    // degrees to go and 80 left after smoothing, this step turns by 10.
    const float left = SmoothDamp(angle, 0, lookAtVelocity, lookAtSmoothTime, dt);
    const Quat rotation = AngleAxis(angle - left, axisUp) * self.Rotation();

    if (mode == Modes::Kinematic && rigidbody) {
        rigidbody->MoveTo(target, rotation);
    } else {
        self.SetPosition(target);
        self.SetRotation(rotation);
    }
}

void ContestantLocomotion::OnPhysicsStep() {
    if (!isActivated || mode != Modes::Physics || !rigidbody)
        return;
    const Vec3 velocity = rigidbody->velocity;
    const float magnitude = glm::length(velocity);
    // Also keeps the division below away from a zero length.
    if (magnitude <= restingSpeed)
        return;
    const float slowed = SmoothDamp(magnitude, 0, smoothRigidbodyVelocityVelocity, smoothRigidbodyVelocityDuration,
                                    SmartTime::DeltaFixed());
    rigidbody->velocity = velocity / magnitude * slowed;
}

// Returns early when no walk is on, so `OnDestroy` or a first walk can call it without switching
// the collider on.
void ContestantLocomotion::StopMoving() {
    if (!moving)
        return;
    moving = false;
    UpdateEvent::OnFixedUpdate().RemoveListener({this, &ContestantLocomotion::MoveStep});
    SetWalk(false);
    if (capsuleCollider)
        capsuleCollider->SetEnabled(true);
}

void ContestantLocomotion::OnDestroy() {
    maxDurationTween.Kill();
    StopMoving();
}

void ContestantLocomotion::SetWalk(bool value) const {
    if (contestant && contestant->Animator())
        contestant->Animator()->SetBool("Walk", value);
}

} // namespace topsix::Contestants
