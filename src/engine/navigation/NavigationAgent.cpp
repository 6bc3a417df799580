/*
 * Keeps the state of one walk and moves the object along with its crowd. A new destination waits
 * as `Pending` until a way is worked out, and leaving a crowd puts an unfinished walk back into
 * that state. `lastPosition` records where a step left the object, so that a move by others can be
 * noticed.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/SceneObject.h"

namespace topsix {
namespace {

/// Slower than this share of its speed, an agent is being jostled and does not turn.
constexpr float leastTurningPace = 0.1f;
/// A crowd parts those who overlap within a frame. The object follows at no more than this share of its speed.
constexpr float fastestPace = 1.5f;

} // namespace

void NavigationAgent::SetDestination(Vec3 position) {
    destination = position;
    progress = Progress::Pending;
}

void NavigationAgent::ClearDestination() {
    progress = Progress::Idle;
}

float NavigationAgent::RemainingDistance() const {
    if (progress == Progress::Pending)
        return glm::distance(GetObject()->Position(), destination);
    return progress == Progress::UnderWay ? remainingDistance : 0;
}

void NavigationAgent::Check(const Checker& check) const {
    check.Positive(speed);
    check.Positive(acceleration);
    check.NotNegative(angularSpeed);
    check.Positive(radius);
    check.NotNegative(stoppingDistance);
}

void NavigationAgent::OnEnable() {
    PerRun<NavigationWorld>().agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    std::erase(PerRun<NavigationWorld>().agents, this);
    LeaveCrowd();
}

// A blocked walk is put back to `Pending` too, so it gets another try from its new place.
void NavigationAgent::LeaveCrowd() {
    if (Crowd* left = std::exchange(crowd, nullptr))
        left->Remove(*this);
    if (progress != Progress::Idle)
        progress = Progress::Pending;
}

void NavigationAgent::StepTowards(Vec3 position, float deltaTime) {
    SceneObject& object = *GetObject();
    // At speed 3.5 and 0.02 seconds the stride is 0.105, so a way of 0.21 is covered by half.
    const float way = glm::distance(lastPosition, position), stride = fastestPace * speed * deltaTime;
    object.SetPosition(way > stride ? Lerp(lastPosition, position, stride / way) : position);
    // Read back from the object, so that rounding in its transform does not pass for a move.
    lastPosition = object.Position();
    const Vec3 heading = velocity * Vec3(1, 0, 1);
    if (!updateRotation || glm::length(heading) < leastTurningPace * speed)
        return;
    const float turn = SignedAngle(object.Forward() * Vec3(1, 0, 1), heading, axisUp);
    // At 540 degrees a second and 0.02 seconds, this is 10.8 degrees.
    const float limit = angularSpeed * deltaTime;
    object.SetRotation(glm::normalize(AngleAxis(Clamp(turn, -limit, limit), axisUp) * object.Rotation()));
}

} // namespace topsix
