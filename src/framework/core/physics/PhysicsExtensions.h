#pragma once

#include "engine/physics/Physics.h"

/// Moves a collider's shape through the scene without letting it into other colliders.
namespace topsix::PhysicsExtensions {

/// Moves `transientPosition` by `movement`, then pushes it out of what the capsule met on the way, in at most
/// `iteration` passes (6 for 0 or less). When it is still inside something, the result is false and the position is
/// unchanged. The position is the capsule's foot, and the capsule itself is never in the way.
bool CapsuleValidateMovement(Vec3& transientPosition, Quat transientRotation, Vec3 movement,
                             const CapsuleCollider& capsuleCollider, LayerMask layerMask = LayerMask::All(),
                             TriggerQuery queryTriggerInteraction = TriggerQuery::UseGlobal, int iteration = 0);
/// The same for a sphere, which lies at its collider's `center` from the position.
bool SphereValidateMovement(Vec3& transientPosition, Quat transientRotation, Vec3 movement,
                            const SphereCollider& sphereCollider, LayerMask layerMask = LayerMask::All(),
                            TriggerQuery queryTriggerInteraction = TriggerQuery::UseGlobal, int iteration = 0);

/// What a carried body must do to follow its carrier from an earlier place to its present one. The turn is in the
/// child's own frame.
void MovementFromParent(const SceneObject& childTransform, const SceneObject& parentTransform,
                        Vec3 parentPositionBefore, Quat parentRotationBefore, Vec3& childMovementPosition,
                        Quat& childMovementRotation);

/// Drops the hits that touched from the start, takes a small margin off the others' distances and finds the closest.
void FilterHit(int& numberHit, CastHit& closestHit, std::span<CastHit> raycastHits);

/// Casts `rayNumber` lines along an arc of `angle` degrees, up to the first hit.
bool CircularCast(Vec3 center, Vec3 axis, float radius, Vec3 startDirection, float angle, int rayNumber,
                  CastHit& hitInfo, LayerMask layerMask = LayerMask::All(),
                  TriggerQuery queryTriggerInteraction = TriggerQuery::UseGlobal);

} // namespace topsix::PhysicsExtensions
