/*
 * Registers the concrete physics components; the abstract base `Collider` is not among them.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace topsix {

void AddPhysicsTypes() {
    AddTypes<BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
}

} // namespace topsix
