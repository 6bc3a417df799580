#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Convex.h"

#include <vector>

namespace topsix {

class Collider;
class RigidBody;

/// The run's running colliders and bodies, and the physics step that moves the bodies.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;

private:
    struct Solid {
        Convex shape;
        /// Null for scenery.
        RigidBody* body;
        bool dynamic;
    };

    void Step();
    void BeginDrawing();
    void EndDrawing();
    void Collide();
    void Separate(Solid& solid, Solid& other);
    void Shift(RigidBody& body, Vec3 offset);

    std::vector<Solid> solids;
};

} // namespace topsix
