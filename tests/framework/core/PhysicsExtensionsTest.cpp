/*
 * Checks movement of capsules and spheres against box colliders, the motion a carrier passes on,
 * and the filtering and casting of hits. The fixture builds a yard whose wall and floor give round
 * numbers, so that each expected stop can be worked out from a face, a radius and a small gap.
 */
#include "framework/core/physics/PhysicsExtensions.h"

#include "support/EngineTest.h"

namespace topsix {
namespace {

using namespace PhysicsExtensions;

class PhysicsExtensionsTest : public EngineTest {
protected:
    /// On a floor, with a wall whose near face is at x = 2.
    SceneObject* yard = Build(R"(
children:
  - components: [BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}]
  - {position: [3, 0, 0], components: [BoxCollider: {size: [2, 8, 10]}]}
  - {name: Walker, components: [CapsuleCollider: {center: [0, 1, 0], isTrigger: true}]}
)");
    const CapsuleCollider& capsule = *yard->GetComponentInChildren<CapsuleCollider>();
};

TEST_F(PhysicsExtensionsTest, ACapsuleStopsAtAWall) {
    // The stop at 1.4999 is the wall face at 2 less the radius 0.5 and a gap of 0.0001. A move to
    // 2.4 would put the centre inside the wall and still stops there. Layer 4 does not hold the
    // wall, so it is ignored. In the last case the single pass lifts the capsule out of the floor
    // to the same gap.
    const struct {
        Vec3 movement;
        LayerMask layers;
        int passes;
        Vec3 end;
    } cases[] = {
        {{-1, 0, 2}, LayerMask::All(), 0, {-1, 0, 2}},
        {{0, 0, 0}, LayerMask::All(), 0, {0, 0, 0}},
        {{1.8f, 0, 1}, LayerMask::All(), 0, {1.4999f, 0, 1}},
        {{2.4f, 0, 0}, LayerMask::All(), 0, {1.4999f, 0, 0}},
        {{1.8f, 0, 0}, LayerMask::Only(4), 0, {1.8f, 0, 0}},
        {{0.1f, -0.2f, 0}, LayerMask::All(), 1, {0.1f, 0.0001f, 0}},
    };
    for (const auto& [movement, layers, passes, end] : cases) {
        Vec3 position(0);
        EXPECT_TRUE(
            CapsuleValidateMovement(position, noRotation, movement, capsule, layers, TriggerQuery::UseGlobal, passes));
        EXPECT_LT(glm::distance(position, end), 2e-5) << "moving by " << movement.x;
    }
}

TEST_F(PhysicsExtensionsTest, AMoveIntoTooNarrowAGapIsRefused) {
    // This box reaches to x = 1.2 and the wall begins at 2, which leaves 0.8 for a capsule 1 wide.
    // A refused move must leave the position untouched.
    Build("{position: [0.2, 0, 4], components: [BoxCollider: {size: [2, 8, 4]}]}");
    Vec3 position(1.6f, 0, 0);
    EXPECT_FALSE(CapsuleValidateMovement(position, noRotation, {0, 0, 4}, capsule));
    EXPECT_EQ(position, Vec3(1.6f, 0, 0));
}

TEST_F(PhysicsExtensionsTest, ASphereKeepsItsTurnedCentreClear) {
    const auto& sphere = *Build("components: [SphereCollider: {center: [0, 0, 1]}]")->GetComponent<SphereCollider>();
    Vec3 position(0, 3, 0);
    // The quarter turn swings the centre from z = 1 to x = 1, so the position must stop at 2 - 0.5
    // - 0.0001 - 1 = 0.4999.
    EXPECT_TRUE(SphereValidateMovement(position, Euler({0, 90, 0}), {0.8f, 0, 0}, sphere));
    EXPECT_NEAR(position.x, 0.4999, 2e-5);
}

TEST_F(PhysicsExtensionsTest, ACarriedBodyFollowsItsCarrier) {
    const SceneObject* carrier = Build("{position: [0, 2, 0], rotation: [0, 90, 0]}");
    const SceneObject* child = Build("{position: [0, 0, 1], rotation: [90, 0, 0]}");
    Vec3 move(0);
    Quat turn = noRotation;
    // The child's offset (0, 0, 1) is turned to (1, 0, 0) and raised by the carrier to (1, 2, 0);
    // less its own position that is a move of (1, 2, -1). The turn is applied on the right of the
    // child's rotation, as the last check does.
    MovementFromParent(*child, *carrier, Vec3(0), noRotation, move, turn);
    EXPECT_LT(glm::distance(move, Vec3(1, 2, -1)), 1e-5);
    EXPECT_LT(glm::distance(child->Rotation() * turn * axisUp, axisRight), 1e-5);
}

TEST_F(PhysicsExtensionsTest, HitsAreFilteredAndArcsAreCast) {
    CastHit hits[4], hit;
    hits[1].distance = 3;
    hits[2].distance = 1;
    int count = 4;
    // The two hits at distance 0 are dropped. The nearest of the rest goes into hit, and both
    // distances are shortened by 0.002.
    FilterHit(count, hit, hits);
    EXPECT_EQ(count, 2);
    EXPECT_FLOAT_EQ(hit.distance, 0.998f);
    EXPECT_FLOAT_EQ(hits[1].distance, 2.998f);

    // The arc of radius 3 meets x = 2 where z is the root of 9 - 4, about 2.236. It is cast in
    // nine straight pieces, hence the wide tolerance. The start vector gives a direction only, as
    // its length 9 does not matter.
    EXPECT_TRUE(CircularCast({0, 1, 0}, axisUp, 3, {0, 0, 9}, 90, 9, hit));
    EXPECT_LT(glm::distance(hit.point, Vec3(2, 1, 2.23f)), 0.02);
    EXPECT_FALSE(CircularCast({0, 1, 0}, axisUp, 3, {0, 0, 9}, -90, 9, hit));
    // A miss must also clear the hit left by the cast before.
    EXPECT_FALSE(hit.collider);
}

} // namespace
} // namespace topsix
