/*
 * Turns colliders into `Convex` shapes in the world and keeps the enabled ones listed in the run's
 * `PhysicsWorld`. `Shape` hands the object's place to `ShapeAt`, which asks the derived class for
 * a scaled shape at the origin, then places and turns it. No shape is cached, so each call
 * reflects the object as it stands.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

Convex Collider::Shape() const {
    return ShapeAt(GetObject()->Position(), GetObject()->Rotation());
}

Convex Collider::ShapeAt(Vec3 position, Quat rotation) const {
    const Vec3 scale = GetObject()->WorldScale();
    // A mirrored scale must not make a size or radius negative. The centre below keeps the sign,
    // so it does get mirrored.
    Convex shape = Scaled(glm::abs(scale));
    shape.center = position + rotation * (center * scale);
    shape.rotation = rotation;
    return shape;
}

RigidBody* Collider::Body() const {
    return GetObject()->GetComponentInParents<RigidBody>();
}

void Collider::OnEnable() {
    PerRun<PhysicsWorld>().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(PerRun<PhysicsWorld>().colliders, this);
}

void BoxCollider::Check(const Checker& check) const {
    check.That(size.x > 0 && size.y > 0 && size.z > 0, size, "a size above 0");
}

Convex BoxCollider::Scaled(Vec3 scale) const {
    return {.halfSize = size * scale / 2.f};
}

void SphereCollider::Check(const Checker& check) const {
    check.Positive(radius);
}

Convex SphereCollider::Scaled(Vec3 scale) const {
    // A sphere cannot become an ellipsoid, so the largest axis decides: radius 0.5 at scale (1, 2,
    // 1) gives 1.
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Check(const Checker& check) const {
    check.Positive(radius);
    check.That(height >= 2 * radius, height, "at least twice the radius");
}

Convex CapsuleCollider::Scaled(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // The core is what remains between the caps: height 2 and radius 0.5 leave a half length of
    // 0.5. Squashed to a y scale of 0.25 it would be -0.25, so it stops at 0 and leaves a sphere.
    return {.halfSize = {0, std::max(height * scale.y / 2 - scaledRadius, 0.f), 0}, .radius = scaledRadius};
}

} // namespace topsix
