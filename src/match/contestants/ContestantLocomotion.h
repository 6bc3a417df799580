#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/tween/Tween.h"

namespace topsix {
class CapsuleCollider;
class RigidBody;
} // namespace topsix

namespace topsix::Contestants {

class Contestant;

/// Walks an avatar over the navigation mesh, at the pace of the physics steps, sliding along what is in its way. It
/// must be activated first, which gives its object an upright rigid body: a dynamic one that others may shove and
/// that then comes to rest, or a kinematic one that shoves them. The body collider is off while a walk goes on.
class ContestantLocomotion : public Component {
public:
    enum class Modes { Physics, Kinematic };
    REFLECT_NESTED_ENUM(Modes, Physics, Kinematic)

    bool IsActivated() const { return isActivated; }
    bool IsMoving() const { return moving; }
    const Handle<topsix::CapsuleCollider>& CapsuleCollider() const { return capsuleCollider; }
    const Handle<topsix::CapsuleCollider>& CapsuleMoveTrigger() const { return capsuleMoveTrigger; }

    /// Once; later calls do nothing.
    void Activate(Modes mode);
    void SetMode(Modes mode);
    void Deactivate();

    void SetAtPosition(Vec3 position);
    /// The nearest point of the avatar's area within `navMeshDistanceMax`, or the point itself when there is none.
    Vec3 GetPointOnNavMesh(Vec3 point) const;
    /// A new walk drops the one in progress and its callback. `callback` runs on arrival.
    void MoveToPosition(Vec3 position, Callback<> callback = {});
    /// The same, stopped where it is after `maxDuration` unscaled seconds; `callback` runs once either way.
    void MoveToPosition(Vec3 position, float maxDuration, Callback<> callback);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void MoveStep();
    /// Ends the walk in progress without its callback.
    void StopMoving();
    void SetWalk(bool value) const;

    bool isActivated = false;
    Modes mode = Modes::Physics;
    Handle<RigidBody> rigidbody;
    Handle<Contestant> contestant;
    Handle<topsix::CapsuleCollider> capsuleCollider;
    Handle<topsix::CapsuleCollider> capsuleMoveTrigger;
    float smoothRigidbodyVelocityDuration = 0.25f;
    float smoothRigidbodyVelocityVelocity = 0;
    std::string navMeshAreaName = "Walkable";
    int navMeshAreaMask = 1;
    float navMeshDistanceMax = 10;
    Tween maxDurationTween;
    float speed = 10;
    float speedCurrent = 0;
    float speedVelocity = 0;
    float speedSmoothTime = 0.5f;
    float lookAtSmoothTime = 0.5f;
    float lookAtVelocity = 0;
    float distanceArrived = 0.1f;
    LayerMask collisionLayerMask;

    bool moving = false;
    Vec3 moveTarget{0};
    Vec3 previousPosition{0};
    Callback<> arrived;

    REFLECT(ContestantLocomotion, Component,
            FIELDS(mode, contestant, capsuleCollider, capsuleMoveTrigger, smoothRigidbodyVelocityDuration,
                   navMeshAreaName, navMeshDistanceMax, speed, speedSmoothTime, lookAtSmoothTime, distanceArrived,
                   collisionLayerMask))
};

} // namespace topsix::Contestants
