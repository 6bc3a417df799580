#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

namespace topsix {

class RigidBody;

/// A shape that casts find and bodies bump into while it runs. It moves, turns and scales with its object.
class Collider : public Component {
public:
    Vec3 center{0};
    /// Casts can find a trigger, but it stops no body and is no part of a navigation mesh.
    bool isTrigger = false;

    Convex Shape() const;
    /// As it would be with its object at that place.
    Convex ShapeAt(Vec3 position, Quat rotation) const;
    /// The body on its object or above it; null for scenery.
    RigidBody* Body() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// At the origin, upright.
    virtual Convex Scaled(Vec3 scale) const = 0;

    REFLECT(Collider, Component, FIELDS(center, isTrigger))
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    void Check(const Checker& check) const;

private:
    Convex Scaled(Vec3 scale) const override;

    REFLECT(BoxCollider, Collider, FIELDS(size))
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Check(const Checker& check) const;

private:
    Convex Scaled(Vec3 scale) const override;

    REFLECT(SphereCollider, Collider, FIELDS(radius))
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    void Check(const Checker& check) const;

private:
    Convex Scaled(Vec3 scale) const override;

    REFLECT(CapsuleCollider, Collider, FIELDS(radius, height))
};

} // namespace topsix
