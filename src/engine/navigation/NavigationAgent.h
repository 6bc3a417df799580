#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace topsix {

class Crowd;

/// Walks its object to a destination over a navigation mesh, around other agents.
///
/// It uses the surface above it in the hierarchy, or else the nearest. The object may be moved at any time, and a walk
/// then goes on from there; so it does after the agent was off, or its mesh was rebuilt or away. An agent that is not
/// walking is never moved. A walk ends as near as it can get when the place is taken or closed off, and in the second
/// case goes on once a way opens.
class NavigationAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 20;
    /// In degrees a second.
    float angularSpeed = 540;
    float radius = 0.3f;
    /// The walk ends this far from its end.
    float stoppingDistance = 0.05f;
    /// Holds the walk without forgetting it.
    bool isStopped = false;
    /// Whether the object turns to where it is going.
    bool updateRotation = true;

    void SetDestination(Vec3 position);
    void ClearDestination();

    /// True while there is a destination but no way to it has been worked out: until later in the frame, or for as
    /// long as the agent is stopped or has no mesh.
    bool IsPathPending() const { return progress == Progress::Pending; }
    /// Along the way, or straight while that is pending; 0 once the walk has ended.
    float RemainingDistance() const;
    Vec3 Velocity() const { return IsWalking() ? velocity : Vec3(0); }
    /// What the velocity is heading for.
    Vec3 DesiredVelocity() const { return IsWalking() ? desiredVelocity : Vec3(0); }

    void Check(const Checker& check) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;
    friend class NavigationWorld;
    /// `Blocked` is at the end of a way that falls short of the destination.
    enum class Progress { Idle, Pending, UnderWay, Blocked };

    bool WantsToWalk() const { return !isStopped && (progress == Progress::Pending || progress == Progress::UnderWay); }
    bool IsWalking() const { return !isStopped && progress == Progress::UnderWay && crowd; }
    void LeaveCrowd();
    void StepTowards(Vec3 position, float deltaTime);

    Progress progress = Progress::Idle;
    Vec3 destination{0};
    float remainingDistance = 0;
    Vec3 velocity{0};
    Vec3 desiredVelocity{0};
    Handle<Crowd> crowd;
    /// Where the object was left; anywhere else means that someone has moved it.
    Vec3 lastPosition{0};

    REFLECT(NavigationAgent, Component,
            FIELDS(speed, acceleration, angularSpeed, radius, stoppingDistance, isStopped, updateRotation))
};

} // namespace topsix
