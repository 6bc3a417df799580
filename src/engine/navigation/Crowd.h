#pragma once

#include "engine/core/Handle.h"
#include "engine/navigation/NavigationMesh.h"

#include <DetourCrowd.h>

namespace topsix {

class NavigationAgent;

/// The agents on one mesh, steered around each other. Those who stand are never pushed, so a walker who gets nowhere
/// squeezes past them. For this folder's source files only.
class Crowd : public Tracked {
public:
    explicit Crowd(NavigationMesh& mesh);
    ~Crowd() override;

    /// A full crowd logs an error, once, and takes nobody.
    void Add(NavigationAgent& agent, NavigationMesh::Spot spot);
    void Remove(const NavigationAgent& agent);
    /// After gates have opened or closed.
    void Replan();
    void Step(float deltaTime);

private:
    struct Member {
        NavigationAgent* agent;
        int slot;
        /// The end of the latest route.
        Vec3 end{infinity};
        bool partial = false;
        /// The remaining distance when it last gained ground, and the seconds since then.
        float bestDistance = infinity;
        float stalled = 0;
        float squeezeLeft = 0;
    };

    dtCrowdAgent& BodyOf(const Member& member) { return *crowd.getEditableAgent(member.slot); }
    void Prepare(Member& member);
    void Plan(Member& member);
    void Follow(Member& member, float deltaTime);
    void WatchProgress(Member& member, float deltaTime);
    bool IsEndTaken(const Member& member) const;
    bool IsInsideBystander(const Member& member) const;

    NavigationMesh& mesh;
    dtCrowd crowd;
    std::vector<Member> members;
    bool overflowed = false;
};

} // namespace topsix
