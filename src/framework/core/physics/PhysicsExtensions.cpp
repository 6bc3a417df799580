/*
 * Answers whether a body can make a move, and offers helpers for carried bodies and for sorting
 * out cast hits. The capsule and sphere functions only build the shape to search with;
 * `ValidateMovement` does the rest. It casts that shape along the move once, then lets `PushOut`
 * work on the colliders met until nothing pushes any more. The position is written only on
 * success.
 */
#include "framework/core/physics/PhysicsExtensions.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix::PhysicsExtensions {
namespace {

constexpr int maxHits = 32;
constexpr int defaultPasses = 6;
/// The gap that is left to whatever a body is pushed out of.
constexpr float skin = 0.0001f;
constexpr float hitMargin = 0.002f;

/// Returns whether the body was inside any of them.
bool PushOut(Vec3& target, Quat rotation, const Collider& body, std::span<const CastHit> hits) {
    // Each push starts from where the one before left the body, so leaving one collider can lead
    // into another. That is why the caller repeats the pass until one ends without a push.
    bool pushed = false;
    for (const CastHit& hit : hits) {
        if (hit.collider == &body)
            continue;
        if (const auto way = Penetration(body.ShapeAt(target, rotation), hit.collider->Shape())) {
            // The extra gap keeps the next pass from finding the same contact again through
            // rounding.
            target += way->normal * (way->distance + skin);
            pushed = true;
        }
    }
    return pushed;
}

/// `probe` is the shape that looks for colliders, at the start of the move.
bool ValidateMovement(Vec3& position, Quat rotation, Vec3 movement, const Collider& body, Convex probe,
                      Physics::Filter filter, int iteration) {
    CastHit hits[maxHits];
    const std::span met(hits, Physics::Cast(probe, Normalized(movement), glm::length(movement), hits, filter));
    Vec3 target = position + movement;
    // Only a pass without a push settles the move. If the last allowed pass still pushed, the body
    // may be clear all the same, and the overlap test below decides.
    bool settled = false;
    for (int pass = 0; !settled && pass < (iteration > 0 ? iteration : defaultPasses); ++pass)
        settled = !PushOut(target, rotation, body, met);

    if (!settled) {
        // The probe was built at the start of the move, so it is shifted by the movement and the
        // pushes together.
        probe.center += target - position;
        Collider* found[maxHits];
        const std::span inside(found, Physics::Overlap(probe, found, filter));
        if (std::ranges::any_of(inside, [&](const Collider* collider) { return collider != &body; }))
            return false;
    }
    position = target;
    return true;
}

} // namespace

bool CapsuleValidateMovement(Vec3& transientPosition, Quat transientRotation, Vec3 movement,
                             const CapsuleCollider& capsuleCollider, LayerMask layerMask,
                             TriggerQuery queryTriggerInteraction, int iteration) {
    const Vec3 up = transientRotation * axisUp;
    const float radius = capsuleCollider.radius;
    const Convex probe = Convex::Capsule(transientPosition + up * radius,
                                         transientPosition + up * (capsuleCollider.height - 2 * radius), radius);
    return ValidateMovement(transientPosition, transientRotation, movement, capsuleCollider, probe,
                            {layerMask, queryTriggerInteraction}, iteration);
}

bool SphereValidateMovement(Vec3& transientPosition, Quat transientRotation, Vec3 movement,
                            const SphereCollider& sphereCollider, LayerMask layerMask,
                            TriggerQuery queryTriggerInteraction, int iteration) {
    // The collider's center is an offset in the body's own frame, so it turns with the body.
    const Vec3 center = transientPosition + transientRotation * sphereCollider.center;
    return ValidateMovement(transientPosition, transientRotation, movement, sphereCollider,
                            Convex::Sphere(center, sphereCollider.radius), {layerMask, queryTriggerInteraction},
                            iteration);
}

void MovementFromParent(const SceneObject& childTransform, const SceneObject& parentTransform,
                        Vec3 parentPositionBefore, Quat parentRotationBefore, Vec3& childMovementPosition,
                        Quat& childMovementRotation) {
    // The world rotation that takes the carrier from its earlier attitude to its present one. The
    // child must not have been moved yet, as its present place is measured against the carrier's
    // earlier one.
    const Quat turn = parentTransform.Rotation() * Inverse(parentRotationBefore);
    const Vec3 relative = childTransform.Position() - parentPositionBefore;
    // A child at (1, 0, 0) from a carrier that makes a half turn about the up axis and moves by
    // (0, 0, 3) gets (-2, 0, 0) from the turn, so (-2, 0, 3) in all.
    childMovementPosition = (parentTransform.Position() - parentPositionBefore) + (turn * relative - relative);
    // Multiplying the child's rotation by this on the right gives `turn` times that rotation.
    childMovementRotation = Inverse(childTransform.Rotation()) * turn * childTransform.Rotation();
}

void FilterHit(int& numberHit, CastHit& closestHit, std::span<CastHit> raycastHits) {
    closestHit = {};
    float best = infinity;
    for (int i = 0; i < numberHit;) {
        CastHit& hit = raycastHits[i];
        if (hit.distance <= 0) {
            // The last hit fills the gap and `i` stays, so that this hit is examined too.
            // Distances 0, 3, 2 become 1.998 and 2.998, with a count of 2; the order is not kept.
            hit = raycastHits[--numberHit];
            continue;
        }
        hit.distance -= hitMargin;
        if (hit.distance < best) {
            closestHit = hit;
            best = hit.distance;
        }
        ++i;
    }
}

bool CircularCast(Vec3 center, Vec3 axis, float radius, Vec3 startDirection, float angle, int rayNumber,
                  CastHit& hitInfo, LayerMask layerMask, TriggerQuery queryTriggerInteraction) {
    const auto point = [&](int i) {
        // For 90 degrees and 3 rays the points lie at 0, 30, 60 and 90 degrees, and the lines are
        // the chords between them. With no rays the loop never gets here, so nothing is divided by
        // zero.
        return center + AngleAxis(angle / rayNumber * i, axis) * Normalized(startDirection) * radius;
    };
    std::optional<CastHit> hit;
    for (int i = 1; i <= rayNumber && !hit; ++i)
        hit = Physics::LineCast(point(i - 1), point(i), {layerMask, queryTriggerInteraction});
    hitInfo = hit.value_or(CastHit());
    return hit.has_value();
}

} // namespace topsix::PhysicsExtensions
