/*
 * Walks agents through a small level of two rooms and checks their places frame by frame. The
 * fixture builds the level from YAML and keeps a pointer to the door, whose obstacle closes the
 * only gap in the wall; tests that need a free way switch it off or destroy it first. Paths are
 * worked out after a destination is set, not within the call, so frames must run before an agent's
 * distance or place means anything.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

/// Two rooms, with a wall along z = 0 that has a doorway two units wide.
const char* const rooms = R"(
components: [NavigationSurface]
children:
  - {name: Floor, components: [BoxCollider: {size: [16, 1, 24], center: [0, -0.5, 0]}]}
  - {name: Left, position: [-4.5, 1.5, 0], components: [BoxCollider: {size: [7, 3, 0.5]}]}
  - {name: Right, position: [4.5, 1.5, 0], components: [BoxCollider: {size: [7, 3, 0.5]}]}
  - {name: Door, position: [0, 1.5, 0], components: [NavigationObstacle: {size: [2, 3, 0.5]}]}
)";

class NavigationTest : public EngineTest {
protected:
    SceneObject* level = Build(rooms);
    SceneObject* door = level->Find("Door");

    // The object is placed before the destination is set, so that the path starts from the given
    // place and not from the origin.
    NavigationAgent& AddAgent(Vec3 from, std::optional<Vec3> to = {}) {
        SceneObject* object = Build("components: [NavigationAgent]");
        object->SetPosition(from);
        auto& agent = *object->GetComponent<NavigationAgent>();
        if (to)
            agent.SetDestination(*to);
        return agent;
    }
    static Vec3 PlaceOf(const NavigationAgent& agent) { return agent.GetObject()->Position(); }
    // A remaining distance of 0 is not enough by itself: an agent whose way is blocked also
    // reports it, short of its goal. Hence the place is compared too, and a pending path counts as
    // not arrived.
    static bool HasArrived(const NavigationAgent& agent, Vec3 at, float within = 0.06f) {
        return !agent.IsPathPending() && agent.RemainingDistance() == 0 && glm::distance(PlaceOf(agent), at) < within;
    }
};

TEST_F(NavigationTest, FiftyAgentsPassADoorwayOnlyOnceItsObstacleIsOff) {
    // Ten columns from x = -4.5 to 4.5, one unit apart; i / 10 is an integer division that picks
    // the row. For i = 23 and z = -9 this gives (-1.5, 0, -7).
    const auto gridPlace = [](int i, float z) { return Vec3(i % 10 - 4.5f, 0, z + i / 10); };
    std::vector<NavigationAgent*> agents;
    // As 7 and 50 share no factor, i * 7 % 50 gives each agent a goal of its own and mixes their
    // ways: agent 1 heads for place 7, agent 8 for place 6.
    for (int i = 0; i < 50; ++i)
        agents.push_back(&AddAgent(gridPlace(i, -9), gridPlace(i * 7 % 50, 5)));

    Wait(8);
    for (const NavigationAgent* agent : agents) {
        // The wall is 0.5 thick around z = 0, so -0.25 is its face on the side where the agents
        // start.
        EXPECT_LT(PlaceOf(*agent).z, -0.25);
        for (const NavigationAgent* other : agents)
            EXPECT_TRUE(other == agent || glm::distance(PlaceOf(*agent), PlaceOf(*other)) > agent->radius);
    }

    door->SetActive(false);
    for (int frame = 0; frame < 12 * 60; ++frame) {
        std::vector<Vec3> before;
        for (const NavigationAgent* agent : agents)
            before.push_back(PlaceOf(*agent));
        Frames();
        for (int i = 0; i < 50; ++i) {
            const Vec3 place = PlaceOf(*agents[i]);
            // The side walls end at x = -1 and x = 1, so inside the wall's thickness only the
            // doorway between them is allowed.
            ASSERT_TRUE(std::abs(place.z) > 0.25f || std::abs(place.x) < 1) << "inside the wall";
            // Twice the distance walked at full speed leaves room for being pushed by neighbours,
            // but not for being set down elsewhere.
            ASSERT_LT(glm::distance(place, before[i]), 2 * agents[i]->speed * frameTime) << "a jump";
        }
    }
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(HasArrived(*agents[i], gridPlace(i * 7 % 50, 5))) << i;
}

TEST_F(NavigationTest, AgentsGoAroundEachOtherAndShareAPlace) {
    NavigationAgent& east = AddAgent({-4, 0, -5}, Vec3(4, 0, -5));
    NavigationAgent& west = AddAgent({4, 0, -5}, Vec3(-4, 0, -5));
    // Stands exactly on the line that the other two walk along, so both have to leave it. It has
    // no destination and must not be pushed aside, which is why its place is later compared
    // exactly.
    NavigationAgent& standing = AddAgent({2, 0, -5});
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frames();
        ASSERT_GT(glm::distance(PlaceOf(east), PlaceOf(west)), 0.5);
        ASSERT_GT(glm::distance(PlaceOf(east), PlaceOf(standing)), 0.5);
    }
    EXPECT_TRUE(HasArrived(east, {4, 0, -5}));
    EXPECT_GT(east.GetObject()->Forward().x, 0.7);
    EXPECT_EQ(PlaceOf(standing), Vec3(2, 0, -5));

    west.SetDestination({4, 0, -5});
    Wait(4);
    // East already stands on this goal. West counts as arrived within 0.9 of it, yet has to keep
    // more than 0.5 away from east.
    EXPECT_TRUE(HasArrived(west, {4, 0, -5}, 0.9f));
    EXPECT_GT(glm::distance(PlaceOf(east), PlaceOf(west)), 0.5);
}

TEST_F(NavigationTest, AWalkOutlivesWhateverHappensToTheAgentOrItsMesh) {
    door->SetActive(false);
    const Vec3 goal(5, 0, 5);
    NavigationAgent& agent = AddAgent({0, 0, 0});
    SceneObject& walker = *agent.GetObject();
    // The first frame lets the change take effect before the place is noted. A remaining distance
    // above 1 shows that the walk is only held up and its goal not forgotten.
    const auto staysPut = [&] {
        Frames();
        const Vec3 before = PlaceOf(agent);
        Wait(0.5f);
        EXPECT_EQ(PlaceOf(agent), before);
        EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));
        EXPECT_GT(agent.RemainingDistance(), 1);
    };
    // Each entry disturbs the walk and leaves a way to the goal open again. Their order matters:
    // one entry destroys level and builds another, so the entry that uses level has to come before
    // it.
    const std::function<void()> upsets[] = {
        [&] {
            walker.SetPosition({-6, 0, 8});
        },
        [&] {
            // The floor reaches only to x = 8, so at x = 90 there is no mesh beneath the agent
            // until it is put back.
            walker.SetPosition({90, 0, 0}), staysPut(), walker.SetPosition({1, 0, 9});
        },
        [&] { walker.SetActive(false), staysPut(), walker.SetActive(true); },
        [&] { agent.isStopped = true, staysPut(), agent.isStopped = false; },
        [&] { level->GetComponent<NavigationSurface>()->Build(); },
        [&] { level->Destroy(), staysPut(), Build(rooms)->Find("Door")->Destroy(); },
        [&] { App().Frame(1), App().Frame(1); },
        [&] {
            // A neighbour with the same goal appears one unit away and is gone a frame later,
            // while the walker may still be avoiding it.
            NavigationAgent& other = AddAgent(PlaceOf(agent) + axisRight, goal);
            Frames();
            other.GetObject()->Destroy();
        },
    };
    for (const auto& upset : upsets) {
        SCOPED_TRACE(&upset - upsets);
        // Each round starts from the same corner, so that after half a second the upset falls in
        // the middle of the walk.
        walker.SetPosition({-5, 0, -5});
        agent.SetDestination(goal);
        EXPECT_TRUE(agent.IsPathPending());
        Wait(0.5f);
        upset();
        Wait(5);
        EXPECT_TRUE(HasArrived(agent, goal));
    }
}

TEST_F(NavigationTest, AnObstacleThatComesLaterStopsAWalk) {
    door->Destroy();
    NavigationAgent& agent = AddAgent({0, 0, -6}, Vec3(0, 0, 6));
    Wait(0.5f);
    // Two units wide around the origin, it fills the doorway while the agent is still on its way
    // there.
    Build("{position: [0, 1, 0], components: [NavigationObstacle: {size: 2}]}", level);
    Wait(4);
    EXPECT_LT(PlaceOf(agent).z, 0);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, TheNearestPointKeepsToItsAreasAndToTheFloor) {
    Build("{position: [4, 0, 6], components: [NavigationArea: {size: [2, 2], name: Stage}]}", level);
    Build("{position: [-4, 2, 6], components: [BoxCollider: {size: 4}]}", level);
    Build("{position: [4, 1, -6], components: [CapsuleCollider: {radius: 1, height: 4}]}", level);
    Build("{position: [-4, 0, -6], components: [BoxCollider: {size: [4, 0.6, 4]}]}", level);
    Build("{position: [50, 1.5, 0], components: [NavigationSurface, NavigationArea]}");
    // An area mask has one bit for each area, at the area's index.
    const int walkable = 1 << Navigation::AreaIndex("Walkable"), stage = 1 << Navigation::AreaIndex("Stage");
    // Throws if nothing lies within 10 units, so a missing point fails the test and does not pass
    // for a distance.
    const auto distanceTo = [](Vec3 point, int areas) {
        return glm::distance(point, Navigation::NearestPoint(point, 10, areas).value());
    };

    EXPECT_NEAR(distanceTo({0, 0, 5}, walkable), 0, 0.005);
    EXPECT_NEAR(distanceTo({51, 1.5f, 1}, walkable), 0, 0.005) << "a second surface, without colliders";
    EXPECT_NEAR(distanceTo({-4, 0.3f, -6}, walkable), 0, 0.05) << "on a step";
    // The stage is 2 wide around x = 4, so its near edge is at x = 3; from its middle the way out
    // to walkable ground is 1.
    EXPECT_NEAR(distanceTo({0, 0, 6}, stage), 3, 0.2);
    EXPECT_NEAR(distanceTo({4, 0, 6}, walkable), 1, 0.2);
    // Half the block's width is 2, and 0.3 more is the clearance kept from it. The pillar below
    // adds the same 0.3 to its radius of 1.
    EXPECT_NEAR(distanceTo({-4, 0, 6}, walkable), 2.3, 0.2) << "out of a block";
    EXPECT_NEAR(distanceTo({4, 0, -6}, walkable), 1.3, 0.3) << "out of a pillar";
    // The floor's corner at (8, 12) is only 1.41 away. Finding nothing within 1.5 shows that the
    // walkable part ends short of the floor's edge.
    EXPECT_FALSE(Navigation::NearestPoint({9, 0, 13}, 1.5f));
}

} // namespace
} // namespace topsix
