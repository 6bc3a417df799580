/*
 * Holds a body's part in the physics step and in drawing, both driven by `PhysicsWorld`. `Advance`
 * moves the object, and `EndStep` records where it stands after collisions. Between `BeginDrawing`
 * and `EndDrawing` the object may stand at a blended place, which is not its real one.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace topsix {
namespace {

/// A body that got further in one step was put there, and is not drawn on the way.
constexpr float longestStride = 1;

} // namespace

void RigidBody::OnEnable() {
    // Both start here, so the first frames do not blend from a stale or default place.
    earlier = latest = LocalPlace();
    PerRun<PhysicsWorld>().bodies.push_back(this);
}

void RigidBody::OnDisable() {
    // A body disabled in the middle of drawing would otherwise stay at its blended place.
    EndDrawing();
    move.reset();
    std::erase(PerRun<PhysicsWorld>().bodies, this);
}

void RigidBody::Advance() {
    SceneObject& object = *GetObject();
    movedVelocity = Vec3(0);
    velocity.y = 0;
    // Taking the wish out makes it count for one step only.
    if (const std::optional<Place> wanted = std::exchange(move, {})) {
        // Colliding bodies are pushed with this speed: 0.1 covered in a step of 0.02 would be 5.
        movedVelocity = (wanted->position - object.Position()) / Time::physicsStep;
        object.SetPosition(wanted->position);
        object.SetRotation(wanted->rotation);
    } else if (!isKinematic && velocity != Vec3(0)) {
        object.SetPosition(object.Position() + velocity * Time::physicsStep);
    }
}

void RigidBody::EndStep() {
    earlier = std::exchange(latest, LocalPlace());
}

void RigidBody::BeginDrawing(float shareOfStep) {
    // If the object is no longer at `latest`, something has moved it since the step, and it is
    // drawn where it was put.
    drawnBetween =
        earlier != latest && LocalPlace() == latest && glm::distance(earlier.position, latest.position) < longestStride;
    if (drawnBetween)
        SetLocalPlace({Lerp(earlier.position, latest.position, shareOfStep),
                       Slerp(earlier.rotation, latest.rotation, shareOfStep)});
}

void RigidBody::EndDrawing() {
    if (std::exchange(drawnBetween, false))
        SetLocalPlace(latest);
}

RigidBody::Place RigidBody::LocalPlace() const {
    return {GetObject()->LocalPosition(), GetObject()->LocalRotation()};
}

void RigidBody::SetLocalPlace(const Place& place) {
    GetObject()->SetLocalPosition(place.position);
    GetObject()->SetLocalRotation(place.rotation);
}

} // namespace topsix
