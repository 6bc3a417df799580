/*
 * Fills a disc with points on a spiral, after deriving whichever of radius and count the mode
 * leaves open.
 */
#include "match/placement/PointGeneratorCircle.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <numbers>

namespace topsix {

float PointGeneratorCircle::RadiusForNumber(int number, float pointRadius) {
    return std::sqrt(pointRadius * pointRadius * static_cast<float>(number));
}

// The inverse of `RadiusForNumber`, rounded up to a whole point: with a `pointRadius` of 1, a
// radius of 3 gives 9 points and 2.5 gives 7.
int PointGeneratorCircle::NumberForRadius(float radius, float pointRadius) {
    return static_cast<int>(std::ceil(radius * radius / (pointRadius * pointRadius)));
}

void PointGeneratorCircle::Check(const Checker& check) const {
    check.Positive(pointRadius);
    check.NotNegative(radius);
    check.NotNegative(count);
}

void PointGeneratorCircle::UpdatePointList() {
    points.clear();
    if (mode == Modes::AreaRadius)
        count = NumberForRadius(radius, pointRadius);
    else
        radius = RadiusForNumber(count, pointRadius);
    const Jitter jitter(positionRandom);
    // At least 1, so a single point sits at the centre instead of dividing by zero. With 9 points
    // and radius 3, point 2 lies at sqrt(2 / 8) * 3 = 1.5.
    const float last = static_cast<float>(std::max(2, count) - 1);
    for (int i = 0; i < count; ++i) {
        const float distance = std::pow(static_cast<float>(i) / last, powFactor) * radius;
        const float angle = turnFraction * 2 * std::numbers::pi_v<float> * static_cast<float>(i);
        points.push_back(Vec3(distance * std::cos(angle), 0, distance * std::sin(angle)) + jitter.Next());
    }
}

} // namespace topsix
