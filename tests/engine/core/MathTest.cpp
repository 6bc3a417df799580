/*
 * Checks the sign conventions of rotations, the way back from a rotation to Euler angles, and
 * rounding to int at halves and beyond the range of int.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace topsix {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndEulerAnglesComeBack) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * axisForward, axisRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler({90, 90, 0}) * axisForward, -axisUp), 1e-5f);
    EXPECT_NEAR(SignedAngle(axisForward, axisRight, axisUp), 90, 1e-3f);
    // The last case looks straight down, where pitch hides the difference between yaw and roll; it
    // comes back with a roll of 0.
    for (const Vec3 angles : {Vec3(10, 200, 35), Vec3(300, 20, 350), Vec3(90, 40, 0)})
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 0.05f);
}

TEST(MathTest, RoundingTakesHalvesToEvenAndStopsAtTheLimits) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
}

} // namespace
} // namespace topsix
