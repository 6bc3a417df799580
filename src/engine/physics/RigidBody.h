#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace topsix {

/// Makes the colliders on and below its object one upright body that slides over the floor: physics never changes its
/// height and never turns it. A dynamic body drifts at its velocity, stops at colliders and is shoved by other bodies.
/// A kinematic one goes only where it is put, and shoves. Setting the object's place moves either at once.
/// Steps and frames do not keep time with each other, so a body is drawn between its last two steps.
class RigidBody : public Component {
public:
    bool isKinematic = false;
    /// Of a dynamic body, in units a second.
    Vec3 velocity{0};

    /// Goes there in the coming physics step, passing its speed on to the bodies in its way.
    void MoveTo(Vec3 position, Quat rotation) { move = {position, rotation}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Place {
        Vec3 position;
        Quat rotation;
        bool operator==(const Place&) const = default;
    };

    Place LocalPlace() const;
    void SetLocalPlace(const Place& place);
    void Advance();
    void EndStep();
    void BeginDrawing(float shareOfStep);
    void EndDrawing();
    Vec3 CurrentVelocity() const { return isKinematic ? movedVelocity : velocity; }

    std::optional<Place> move;
    Vec3 movedVelocity{0};
    /// Relative to the parent, after the last two steps.
    Place earlier{}, latest{};
    bool drawnBetween = false;

    REFLECT(RigidBody, Component, FIELDS(isKinematic, velocity))
};

} // namespace topsix
