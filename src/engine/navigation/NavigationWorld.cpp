#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {
namespace {

/// An agent further than this from every mesh is off them, and stays where it is.
constexpr float meshReach = 2;
/// A smaller change of place is rounding, as from a new parent.
constexpr float leastJump = 1e-3f;

} // namespace

NavigationWorld::NavigationWorld() {
    App().On(FramePhase::Navigation).Add({this, &NavigationWorld::Step});
}

void NavigationWorld::Step() {
    // While all stand still there is nothing to do, and no mesh has to be built yet.
    const auto isGoingSomewhere = [](const NavigationAgent* agent) {
        return !agent->isStopped && agent->progress != NavigationAgent::Progress::Idle;
    };
    if (Time::Delta() <= 0 || std::ranges::none_of(agents, isGoingSomewhere))
        return;

    for (NavigationSurface* surface : surfaces)
        surface->CurrentMesh();
    for (NavigationAgent* agent : agents)
        if (!agent->crowd || glm::distance(agent->GetObject()->Position(), agent->lastPosition) > leastJump)
            Place(*agent);
    for (NavigationSurface* surface : surfaces)
        if (surface->crowd)
            surface->crowd->Step(Time::Delta());
}

void NavigationWorld::Place(NavigationAgent& agent) {
    agent.LeaveCrowd();
    agent.lastPosition = agent.GetObject()->Position();

    Crowd* crowd = nullptr;
    std::optional<NavigationMesh::Spot> nearest;
    for (NavigationSurface* surface : surfaces) {
        const auto spot = surface->mesh ? surface->mesh->Nearest(agent.lastPosition, meshReach) : std::nullopt;
        const bool own = agent.GetObject()->IsWithin(surface->GetObject());
        const auto distanceTo = [&](const auto& to) { return glm::distance(agent.lastPosition, to->position); };
        if (!spot || (nearest && !own && distanceTo(spot) > distanceTo(nearest)))
            continue;
        crowd = surface->crowd.get();
        nearest = spot;
        if (own)
            break;
    }
    if (crowd)
        crowd->Add(agent, *nearest);
}

} // namespace topsix
