/*
 * Checks the generators that lay out points in a circle or in rows, and the weighted random draw.
 * The generators are built from YAML, and Initialize computes their points once in local space;
 * WorldPositionPoint then maps them through the owner's transform. A rebuild needs
 * OnValueChangedIsDirty before the next Initialize. The weighted list has no state and works on
 * any vector of items that derive from WeightedDistibutionItem.
 */
#include "match/placement/PointGeneratorCircle.h"
#include "match/placement/PointGeneratorRectangleArea.h"
#include "match/placement/WeightedDistibutionList.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using PlacementTest = EngineTest;

float Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

TEST_F(PlacementTest, ACircleDerivesItsCountOrItsRadiusAndSpiralsFromTheCentreToTheRim) {
    // The count follows from the two radii as (3 / 1) squared, which is 9. The Count mode below
    // runs the same relation backwards: 0.5 times the square root of 16 gives a radius of 2.
    auto& byRadius =
        *Build("components: [PointGeneratorCircle: {radius: 3, pointRadius: 1}]")->GetComponent<PointGeneratorCircle>();
    byRadius.Initialize();
    ASSERT_EQ(byRadius.Points().size(), 9u);
    EXPECT_EQ(byRadius.Count(), 9);
    EXPECT_LT(Near(byRadius.Points().front(), Vec3(0)), 1e-6f);
    EXPECT_NEAR(glm::length(byRadius.Points().back()), 3, 1e-5f);
    for (const Vec3& point : byRadius.Points())
        EXPECT_EQ(point.y, 0);

    auto& byCount = *Build("components: [PointGeneratorCircle: {mode: Count, count: 16, pointRadius: 0.5}]")
                         ->GetComponent<PointGeneratorCircle>();
    byCount.Initialize();
    EXPECT_FLOAT_EQ(byCount.Radius(), 2);
    EXPECT_EQ(byCount.Points().size(), 16u);

    // A count of zero is a valid result: the list is empty, but the generator still counts as
    // initialized.
    auto& none =
        *Build("components: [PointGeneratorCircle: {mode: Count, count: 0}]")->GetComponent<PointGeneratorCircle>();
    none.Initialize();
    EXPECT_TRUE(none.Points().empty());
    EXPECT_TRUE(none.IsInitialized());
}

TEST_F(PlacementTest, RowsTakeTheTargetCutEvenlyAndStaggerInTheShorterMode) {
    struct Case {
        const char* yaml;
        std::vector<Vec3> points;
    };
    // A target of 10 over 4 rows gives 10 / 4 = 2 points a row, so 8 in all. In MinusOne mode rows
    // 0 and 2 lose a point and shift by half the spacing of 2, to x = 1, which leaves 6. With one
    // point a row, the shorter rows are empty. Zero rows give no points instead of a division by
    // zero.
    const Case cases[] = {
        {"{countTarget: 10, row: 4, size: [2, 3, 6]}",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 2}, {2, 1, 2}, {0, 2, 4}, {2, 2, 4}, {0, 3, 6}, {2, 3, 6}}},
        {"{countTarget: 10, row: 4, size: [2, 3, 6], mode: MinusOne}",
         {{1, 0, 0}, {0, 1, 2}, {2, 1, 2}, {1, 2, 4}, {0, 3, 6}, {2, 3, 6}}},
        {"{countTarget: 2, row: 2, size: [4, 1, 1]}", {{0, 0, 0}, {0, 1, 1}}},
        {"{countTarget: 2, row: 2, size: [4, 1, 1], mode: MinusOne}", {{0, 1, 1}}},
        {"{countTarget: 5, row: 0}", {}},
    };
    for (const Case& test : cases) {
        auto& area = *Build(std::string("components: [PointGeneratorRectangleArea: ") + test.yaml + "]")
                          ->GetComponent<PointGeneratorRectangleArea>();
        area.Initialize();
        EXPECT_EQ(area.Points(), test.points) << test.yaml;
    }
    auto& many = *Build("components: [PointGeneratorRectangleArea: {countTarget: 50, row: 3}]")
                      ->GetComponent<PointGeneratorRectangleArea>();
    many.Initialize();
    EXPECT_EQ(many.Points().size(), 48u);
}

TEST_F(PlacementTest, PointsAreBuiltOnceAndHandedOutInTheWorld) {
    SceneObject* stand = Build(R"(
position: [10, 0, 0]
rotation: [0, 90, 0]
scale: 2
components: [PointGeneratorRectangleArea: {initializeAtStart: true, countTarget: 2, size: [1, 0, 0],
                                           positionRandom: [0, 0, 0.5]}]
)");
    auto& area = *stand->GetComponent<PointGeneratorRectangleArea>();
    EXPECT_FALSE(area.IsInitialized());
    Frames();
    ASSERT_TRUE(area.IsInitialized());
    // This must be a copy, because it is compared with the generator's own list after later calls.
    const std::vector<Vec3> local = area.Points();
    ASSERT_EQ(local.size(), 2u);
    // A random extent of 0.5 is spread around the point, so it moves by at most 0.25 to either
    // side.
    EXPECT_LE(std::abs(local[1].z), 0.25f);

    const std::vector<Vec3> world = area.WorldPositionPoint();
    EXPECT_EQ(area.Points(), local);
    EXPECT_LT(Near(world[1], stand->TransformPoint(local[1])), 1e-5f);
    // The points lie 1 apart on local x. A quarter turn about y sends x to -z and z to x, and the
    // scale doubles both, hence -2 on z and twice the random z difference on x.
    EXPECT_LT(Near(world[1] - world[0], Vec3(2 * (local[1].z - local[0].z), 0, -2)), 1e-4f);

    // Without the dirty mark a second Initialize keeps the points. After it the random offsets are
    // drawn again, so the list differs.
    area.Initialize();
    EXPECT_EQ(area.Points(), local);
    area.OnValueChangedIsDirty();
    area.Initialize();
    EXPECT_NE(area.Points(), local);
}

TEST_F(PlacementTest, AWeightedDrawNeverPicksWhatWeighsNothing) {
    struct Prize : WeightedDistibutionItem {
        int id;
    };
    EXPECT_EQ(WeightedDistibutionList::WeightedRandomIndex(std::vector<Prize>{}), -1);
    EXPECT_EQ(WeightedDistibutionList::WeightedRandom(std::vector<Prize>{}), nullptr);
    // When all weights are zero the draw falls back to index 0; -1 is kept for an empty list.
    EXPECT_EQ(WeightedDistibutionList::WeightedRandomIndex(std::vector<Prize>{{{0}, 1}, {{0}, 2}}), 0);

    // The inner braces hold the weight and the number after them the id, which is the index plus
    // 1. Weights of 3 and 1 out of 4 make 3000 and 1000 of the 4000 draws. The standard deviation
    // is about 27, so a margin of 150 leaves ample room for chance.
    const std::vector<Prize> prizes{{{0}, 1}, {{3}, 2}, {{0}, 3}, {{1}, 4}};
    int counts[4] = {};
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[WeightedDistibutionList::WeightedRandom(prizes)->id - 1];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[1], 3000, 150);
    EXPECT_NEAR(counts[3], 1000, 150);
}

} // namespace
} // namespace topsix
