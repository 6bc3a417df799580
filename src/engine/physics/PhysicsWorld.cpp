/*
 * Steps the run's bodies and pushes dynamic ones out of solid colliders, along the floor only. In
 * a step, all bodies advance first, then overlaps are resolved, and only then does each body
 * record where it ended. For drawing, bodies are moved to a place between their last two steps and
 * put back afterwards. The lists hold bare pointers, which colliders and bodies add when enabled
 * and remove when disabled.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {
namespace {

/// A contact whose normal has less than this across the floor is something to stand on, not a wall.
constexpr float leastWallSlope = 0.5f;

} // namespace

PhysicsWorld::PhysicsWorld() {
    App().On(FramePhase::Physics).Add({this, &PhysicsWorld::Step});
    App().On(FramePhase::Layout).Add({this, &PhysicsWorld::BeginDrawing});
    App().On(FramePhase::Destruction).Add({this, &PhysicsWorld::EndDrawing});
}

void PhysicsWorld::Step() {
    for (RigidBody* body : bodies)
        body->Advance();
    // Only dynamic bodies are pushed, so without one there is nothing to resolve. An empty list
    // counts as all kinematic.
    if (!std::ranges::all_of(bodies, &RigidBody::isKinematic))
        Collide();
    for (RigidBody* body : bodies)
        body->EndStep();
}

void PhysicsWorld::BeginDrawing() {
    // The time still owed to physics, as a share of a step: a quarter of a step draws a body a
    // quarter of the way on.
    for (RigidBody* body : bodies)
        body->BeginDrawing(static_cast<float>(PerRun<FrameClock>().physicsDebt) / Time::physicsStep);
}

void PhysicsWorld::EndDrawing() {
    for (RigidBody* body : bodies)
        body->EndDrawing();
}

void PhysicsWorld::Collide() {
    solids.clear();
    for (Collider* collider : colliders) {
        if (collider->isTrigger)
            continue;
        RigidBody* body = collider->Body();
        solids.push_back({collider->Shape(), body, body && body->IsRunning() && !body->isKinematic});
    }
    // Two overlapping dynamic bodies come up from both sides; the second time sees them where the
    // first has shifted them.
    for (Solid& solid : solids)
        if (solid.dynamic)
            for (Solid& other : solids)
                if (other.body != solid.body)
                    Separate(solid, other);
}

void PhysicsWorld::Separate(Solid& solid, Solid& other) {
    const std::optional<Contact> contact = Penetration(solid.shape, other.shape);
    // Without its y part, the normal's length tells how steep the contact is: (0.6, 0.8, 0) gives
    // 0.6 and counts as a wall. No contact gives 0 and ends here.
    const Vec3 across = contact ? contact->normal * Vec3(1, 0, 1) : Vec3(0);
    const float slope = glm::length(across);
    if (slope < leastWallSlope)
        return;

    // All bodies weigh the same and none bounces: two dynamic ones share the way out and their speed along it.
    const Vec3 normal = across / slope;
    const float share = other.dynamic ? 0.5f : 1;
    // Moving level gets out of a slanted contact more slowly, hence the division: depth 0.3 at
    // slope 0.6 takes 0.5.
    const Vec3 offset = normal * (contact->distance / slope * share);
    const Vec3 otherVelocity = other.body ? other.body->CurrentVelocity() : Vec3(0);
    // Only approaching speed is cancelled; a body already leaving keeps its own. Running into
    // scenery at 3 adds 3 the other way.
    const Vec3 impulse = normal * (std::max(glm::dot(otherVelocity - solid.body->velocity, normal), 0.f) * share);
    Shift(*solid.body, offset);
    solid.body->velocity += impulse;
    if (other.dynamic) {
        Shift(*other.body, -offset);
        other.body->velocity -= impulse;
    }
}

void PhysicsWorld::Shift(RigidBody& body, Vec3 offset) {
    body.GetObject()->SetPosition(body.GetObject()->Position() + offset);
    // All colliders of the body move along, so later pairs in this step meet it at its new place.
    for (Solid& solid : solids)
        if (solid.body == &body)
            solid.shape.center += offset;
}

} // namespace topsix
