#pragma once

#include "match/placement/PointGenerator.h"

namespace topsix {

/// Spreads points evenly over a disc, in a golden-angle spiral from its centre to its rim: where a crowd stands. The
/// points are in the object's own space; `WorldPositionPoint` gives them in the world.
class PointGeneratorCircle : public PointGenerator {
public:
    enum class Modes {
        /// The radius is given; the count follows from it.
        AreaRadius,
        /// The count is given; the radius follows from it.
        Count,
    };
    REFLECT_NESTED_ENUM(Modes, AreaRadius, Count)

    /// Turns between two neighbours; only the fraction counts.
    static constexpr float turnFraction = 1.618034f;
    /// 0.5 keeps the density even from the centre out.
    static constexpr float powFactor = 0.5f;

    static float RadiusForNumber(int number, float pointRadius);
    static int NumberForRadius(float radius, float pointRadius);

    int Count() const { return count; }
    float Radius() const { return radius; }

    void UpdatePointList() override;

    void Check(const Checker& check) const;

private:
    Modes mode = Modes::AreaRadius;
    float radius = 1;
    int count = 1;
    /// The room that one point takes.
    float pointRadius = 1;

    REFLECT(PointGeneratorCircle, PointGenerator, FIELDS(mode, radius, count, pointRadius))
};

} // namespace topsix
