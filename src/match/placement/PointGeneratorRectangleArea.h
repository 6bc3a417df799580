#pragma once

#include "match/placement/PointGenerator.h"

namespace topsix {

/// Lays points out in rows inside a box, like the tiers of a stand: rows climb in height and depth together, and
/// points run along the width. The points are in the object's own space; `WorldPositionPoint` gives them in the world.
class PointGeneratorRectangleArea : public PointGenerator {
public:
    enum class Modes {
        /// Every row has the same points.
        Equal,
        /// Every other row, from the first, has one point less and is shifted by half a step.
        MinusOne,
    };
    REFLECT_NESTED_ENUM(Modes, Equal, MinusOne)

    /// Each row takes `countTarget / row` points, cut toward zero, so the total may fall short of the target.
    void UpdatePointList() override;

private:
    int countTarget = 1;
    int row = 1;
    /// Width along x, rise along y and depth along z, from the first row to the last.
    Vec3 size{1};
    Modes mode = Modes::Equal;

    REFLECT(PointGeneratorRectangleArea, PointGenerator, FIELDS(countTarget, row, size, mode))
};

} // namespace topsix
