/*
 * Checks overlap depths of convex shapes, casts and overlaps with filters, and the motion of
 * bodies against a small yard of floor, wall and trigger bubble. The shape tests call the queries
 * directly, while the body tests set a velocity or a target and let frames run. Bodies move in
 * fixed steps of 0.02 s that do not line up with the frames, which is why a place seen while
 * drawing can differ from the one seen afterwards.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

class PhysicsTest : public EngineTest {
protected:
    /// The wall's near face is at x = 4.5.
    SceneObject* yard = Build(R"(
children:
  - {name: Floor, layer: 3, components: [BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}]}
  - {name: Wall, position: [5, 1, 0], rotation: [0, 90, 0], scale: [10, 4, 1], components: [BoxCollider]}
  - {name: Bubble, position: [2, 1, 0], components: [SphereCollider: {isTrigger: true}]}
)");

    // The capsule's centre is one unit above the object, so a body's position is the point where
    // it stands on the floor.
    RigidBody& AddBody(Vec3 position) {
        SceneObject* object = Build("components: [RigidBody, CapsuleCollider: {center: [0, 1, 0]}]");
        object->SetPosition(position);
        return *object->GetComponent<RigidBody>();
    }
};

TEST_F(PhysicsTest, PenetrationGivesTheShortestWayOut) {
    const Convex box{{0, 0, 0}, noRotation, {1, 3, 2}};
    const Convex post = Convex::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    // The normal points from other towards shape, the way shape has to move. The box is given by
    // half extents: a sphere of 0.5 at x = 1.3 reaches in to 0.8, 0.2 behind the face at 1. The
    // second sphere is (0.3, 0.4) off an edge, 0.5 away, so it sinks in by 1 - 0.5.
    const struct {
        Convex shape, other;
        Vec3 normal;
        float depth;
    } cases[] = {
        {Convex::Sphere({1.3f, 1, 0}, 0.5f), box, {1, 0, 0}, 0.2f},
        {Convex::Sphere({1.3f, 0, 2.4f}, 1), box, {0.6f, 0, 0.8f}, 0.5f},
        {Convex::Capsule({0, 0, -1.75f}, {0, 1, -1.75f}, 0.5f), box, {0, 0, -1}, 0.75f},
        {Convex::Capsule({0, 0, 0.6f}, {0, 2, 0.6f}, 0.5f), post, {0, 0, 1}, 0.4f},
    };
    for (const auto& [shape, other, normal, depth] : cases) {
        const auto contact = Penetration(shape, other);
        ASSERT_TRUE(contact) << depth;
        EXPECT_NEAR(contact->distance, depth, 1e-5);
        EXPECT_LT(glm::distance(contact->normal, normal), 1e-4) << depth;
    }
    // Merely touching is no penetration.
    EXPECT_FALSE(Penetration(Convex::Sphere({1.5f, 0, 0}, 0.5f), box));
    // It overlaps the box on each axis taken alone, but the edge is sqrt(0.4² + 0.4²) = 0.57 away,
    // more than the radius.
    EXPECT_FALSE(Penetration(Convex::Sphere({1.4f, 0, 2.4f}, 0.5f), box));
    // With both axes in the same place no side is nearest; any sideways way out has to cover both
    // radii.
    EXPECT_NEAR(Penetration(post, post).value().distance, 1, 0.05);
}

TEST_F(PhysicsTest, CastsFindWhatTheFilterAllows) {
    // The lower end stays 0.1 above the floor, so the floor is not among the hits.
    const Convex capsule = Convex::Capsule({0, 0.6f, 0}, {0, 1.5f, 0}, 0.5f);
    CastHit hits[4];
    EXPECT_EQ(Physics::Cast(capsule, axisRight, 10, hits), 2);
    // The span's size limits how many hits are written and counted.
    EXPECT_EQ(Physics::Cast(capsule, axisRight, 10, std::span(hits, 1)), 1);
    // The capsule's front is at x = 0.5 and the bubble begins at 1.5, so 0.9 falls just short.
    EXPECT_EQ(Physics::Cast(capsule, axisRight, 0.9f, hits), 0);
    ASSERT_EQ(Physics::Cast(capsule, axisRight, 10, hits, {.triggers = TriggerQuery::Ignore}), 1);
    EXPECT_EQ(hits[0].collider->GetObject()->name, "Wall");
    EXPECT_NEAR(hits[0].distance, 4, 1e-4);
    EXPECT_NEAR(hits[0].point.x, 4.5, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);

    Collider* found[4];
    // Reaches down to y = -0.1, so it overlaps the floor as well as the bubble; the filter for
    // layer 3 then leaves the floor alone.
    EXPECT_EQ(Physics::Overlap(Convex::Sphere({2, 0.4f, 0}, 0.5f), found), 2);
    EXPECT_EQ(Physics::Overlap(Convex::Sphere({2, 0.4f, 0}, 0.5f), found, {LayerMask::Only(3)}), 1);

    EXPECT_NEAR(Physics::LineCast({0, 1, 0}, {9, 1, 0}).value().point.x, 1.5, 1e-4);
    EXPECT_NEAR(Physics::LineCast({2, 1, 0}, {9, 1, 0}).value().point.x, 4.5, 1e-4) << "starts inside the bubble";
    yard->Find("Wall")->SetActive(false);
    // Passes the bubble, whose radius is 0.5, by 0.01.
    EXPECT_FALSE(Physics::LineCast({0, 1, 0.51f}, {9, 1, 0.51f}));
}

TEST_F(PhysicsTest, ACapsuleStopsAtAWallAndSlidesAlongIt) {
    RigidBody& body = AddBody({0, 0, 0});
    body.velocity = {8, -3, 1};
    Wait(2);
    // The wall stops the capsule's centre one radius before x = 4.5. The speed along the wall is
    // untouched: 1 * 2 s = 2.
    EXPECT_LT(glm::distance(body.GetObject()->Position(), Vec3(4, 0, 2)), 0.03);
    EXPECT_NEAR(body.velocity.x, 0, 1e-3);
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenly) {
    RigidBody& body = AddBody({0, 0, 0});
    body.velocity = {0, 0, 6};
    Frames(3);
    std::vector<float> drawn;
    App().On(FramePhase::Drawing).Add({this, [&] { drawn.push_back(body.GetObject()->Position().z); }});
    Frames(12);
    // At a speed of 6 each frame of 1/60 s has to show 0.1, although the body itself moves 0.12 a
    // step.
    for (std::size_t frame = 1; frame < drawn.size(); ++frame)
        EXPECT_NEAR(drawn[frame] - drawn[frame - 1], 0.1, 1e-4);
    // The 15 frames last 0.25 s and hold 12 whole steps.
    EXPECT_NEAR(body.GetObject()->Position().z, 12 * 0.12, 1e-4) << "outside drawing it is where its steps took it";
}

TEST_F(PhysicsTest, AKinematicBodyShovesAndIsNotShoved) {
    RigidBody& walker = AddBody({0, 0, 0});
    RigidBody& bystander = AddBody({0, 0, 1.05f});
    RigidBody& next = AddBody({0, 0, 2.5f});
    walker.isKinematic = true;
    // Covering 0.1 within one step of 0.02 s amounts to a speed of 5. The bystander, 0.05 away
    // from contact, takes it on and then shares it with the next body, 2.5 each.
    walker.MoveTo({0, 0, 0.1f}, noRotation);
    Wait(1);
    EXPECT_EQ(walker.GetObject()->Position(), Vec3(0, 0, 0.1f));
    EXPECT_NEAR(bystander.velocity.z, 2.5, 0.01);
    EXPECT_NEAR(next.velocity.z, 2.5, 0.01);
}

} // namespace
} // namespace topsix
