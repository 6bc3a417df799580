#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavigationAgent.h"
#include "platform/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace topsix {
namespace {

constexpr int maxAgents = 256;
constexpr float usualRadius = 0.5f;
constexpr float bodyHeight = 1.5f;
/// A longer frame is taken in several steps, or walkers would swing around their goals.
constexpr float longestStep = 1.f / 25;

/// In radii: how far a walker looks out for others and for short cuts, and how near counts as touching.
constexpr float lookOut = 6, shortCutRange = 30, touching = 2.6f;
/// A look-out that sees nobody, which is what keeps an agent from being pushed.
constexpr float blind = 1e-3f;
constexpr float leastStoppingDistance = 0.03f;
/// The share of its acceleration that a walker plans to brake with.
constexpr float braking = 0.5f;
/// A walker who has not gained a radius of ground in so many seconds squeezes through for so many.
constexpr float patience = 0.75f, squeezeTime = 0.4f;

/// Few samples and a short horizon: a dense crowd has to flow rather than keep its distance.
constexpr dtObstacleAvoidanceParams avoidance{.velBias = 0.5f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 0.5f,
                                              .horizTime = 0.5f,
                                              .gridSize = 0,
                                              .adaptiveDivs = 5,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 2};

bool IsWithin(Vec3 a, Vec3 b, float distance) {
    return glm::dot(a - b, a - b) < distance * distance;
}

float DistanceLeft(const dtCrowdAgent& body) {
    Vec3 from = glm::make_vec3(body.npos);
    float distance = 0;
    const auto goTo = [&](const float* place) {
        const Vec3 to = glm::make_vec3(place);
        distance += glm::length((to - std::exchange(from, to)) * Vec3(1, 0, 1));
    };
    for (int corner = 0; corner < body.ncorners; ++corner)
        goTo(&body.cornerVerts[corner * 3]);
    goTo(body.corridor.getTarget());
    return distance;
}

} // namespace

Crowd::Crowd(NavigationMesh& mesh) : mesh(mesh) {
    if (!crowd.init(maxAgents, usualRadius, &mesh.Detour()))
        throw std::bad_alloc();
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() {
    while (!members.empty())
        members.back().agent->LeaveCrowd();
}

void Crowd::Add(NavigationAgent& agent, NavigationMesh::Spot spot) {
    const dtCrowdAgentParams params{.radius = agent.radius, .height = bodyHeight, .collisionQueryRange = blind};
    const int slot = crowd.addAgent(&spot.position.x, &params);
    if (slot < 0) {
        if (!std::exchange(overflowed, true))
            Log::Error("More than {} agents on one navigation mesh", maxAgents);
        return;
    }
    agent.crowd = this;
    BodyOf(members.emplace_back(Member{&agent, slot})).ncorners = 0;
}

void Crowd::Remove(const NavigationAgent& agent) {
    const auto member = std::ranges::find(members, &agent, &Member::agent);
    crowd.removeAgent(member->slot);
    members.erase(member);
}

void Crowd::Replan() {
    for (Member& member : members)
        if (member.agent->progress != NavigationAgent::Progress::Idle)
            member.agent->progress = NavigationAgent::Progress::Pending;
}

void Crowd::Step(float deltaTime) {
    const int steps = static_cast<int>(std::ceil(deltaTime / longestStep));
    for (int step = 0; step < steps; ++step) {
        if (std::ranges::none_of(members, &NavigationAgent::WantsToWalk, &Member::agent))
            return;
        for (Member& member : members)
            Prepare(member);
        crowd.update(deltaTime / steps, nullptr);
        for (Member& member : members)
            if (member.agent->IsWalking())
                Follow(member, deltaTime / steps);
    }
}

void Crowd::Prepare(Member& member) {
    NavigationAgent& agent = *member.agent;
    dtCrowdAgent& body = BodyOf(member);
    // One that was held has lost its route.
    if (agent.WantsToWalk() && (agent.IsPathPending() || body.targetState != DT_CROWDAGENT_TARGET_VALID))
        Plan(member);

    dtCrowdAgentParams& params = body.params;
    const bool mindful = agent.IsWalking() && (member.squeezeLeft <= 0 || member.partial);
    // Detour slows down by this much over the last two radii. On top of the braking below it would end in a crawl.
    const float slowDown = Clamp(agent.remainingDistance / (2 * agent.radius), 0.01f, 1.f);
    params.radius = agent.radius;
    params.collisionQueryRange = mindful ? lookOut * agent.radius : blind;
    params.updateFlags =
        mindful && slowDown == 1 ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS : 0;
    params.pathOptimizationRange = shortCutRange * agent.radius;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed =
        std::min(agent.speed, std::sqrt(2 * braking * agent.acceleration * agent.remainingDistance)) / slowDown;
    if (!agent.IsWalking()) {
        crowd.resetMoveTarget(member.slot);
        std::ranges::fill(body.vel, 0.f);
        std::ranges::fill(body.nvel, 0.f);
    }
}

void Crowd::Plan(Member& member) {
    NavigationAgent& agent = *member.agent;
    dtCrowdAgent& body = BodyOf(member);
    // A gate may have closed on the very spot.
    const auto start = mesh.Nearest(glm::make_vec3(body.npos), infinity);
    if (!start) {
        agent.progress = NavigationAgent::Progress::Blocked;
        return;
    }
    // Detour's own requests are served a few a frame, which would start a large crowd late.
    const NavigationMesh::Route route = mesh.FindRoute(*start, agent.destination);
    body.state = DT_CROWDAGENT_STATE_WALKING;
    std::copy_n(&start->position.x, 3, body.npos);
    body.corridor.reset(start->polygon, body.npos);
    body.corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    body.boundary.reset();
    body.targetState = DT_CROWDAGENT_TARGET_VALID;
    body.targetRef = route.polygons.back();
    std::copy_n(&route.end.x, 3, body.targetPos);

    member = {member.agent, member.slot, route.end, route.partial};
    agent.progress = NavigationAgent::Progress::UnderWay;
    agent.remainingDistance = glm::distance(start->position, route.end);
}

void Crowd::Follow(Member& member, float deltaTime) {
    NavigationAgent& agent = *member.agent;
    dtCrowdAgent& body = BodyOf(member);
    agent.velocity = glm::make_vec3(body.vel);
    agent.desiredVelocity = glm::make_vec3(body.nvel);
    agent.StepTowards(glm::make_vec3(body.npos), deltaTime);
    agent.remainingDistance = DistanceLeft(body) + glm::distance(agent.lastPosition, glm::make_vec3(body.npos));
    WatchProgress(member, deltaTime);

    const bool arrived = agent.remainingDistance <= std::max(agent.stoppingDistance, leastStoppingDistance);
    // There is no point in squeezing towards a closed door.
    const bool givesUp = IsEndTaken(member) || (member.partial && member.squeezeLeft > 0);
    if (arrived || (givesUp && !IsInsideBystander(member))) {
        agent.progress = member.partial ? NavigationAgent::Progress::Blocked : NavigationAgent::Progress::Idle;
        std::ranges::fill(body.vel, 0.f);
    }
}

void Crowd::WatchProgress(Member& member, float deltaTime) {
    member.squeezeLeft -= deltaTime;
    member.stalled += deltaTime;
    const bool gained = member.agent->remainingDistance < member.bestDistance - member.agent->radius;
    if (!gained && member.stalled < patience)
        return;
    if (!gained)
        member.squeezeLeft = squeezeTime;
    member.bestDistance = member.agent->remainingDistance;
    member.stalled = 0;
}

/// Whether it has come up against someone who stands on its end, or who stopped on the way to the same one.
bool Crowd::IsEndTaken(const Member& member) const {
    const Vec3 position = member.agent->lastPosition;
    const float radius = member.agent->radius;
    return std::ranges::any_of(members, [&](const Member& other) {
        const Vec3 place = other.agent->lastPosition;
        if (!IsWithin(place, position, touching * radius) || other.agent->WantsToWalk())
            return false;
        const bool cameHere = IsWithin(other.agent->destination, member.agent->destination, radius) &&
                              IsWithin(other.end, member.end, radius) && other.agent->RemainingDistance() == 0 &&
                              glm::distance(place, member.end) < glm::distance(position, member.end);
        return cameHere || IsWithin(place, member.end, radius);
    });
}

bool Crowd::IsInsideBystander(const Member& member) const {
    return std::ranges::any_of(members, [&](const Member& other) {
        return !other.agent->WantsToWalk() &&
               IsWithin(other.agent->lastPosition, member.agent->lastPosition, member.agent->radius);
    });
}

} // namespace topsix
