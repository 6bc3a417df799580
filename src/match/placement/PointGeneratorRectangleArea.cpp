/*
 * Builds the rows from the first upward, each a step higher and deeper, and shifts each point at
 * random.
 */
#include "match/placement/PointGeneratorRectangleArea.h"

#include <algorithm>

namespace topsix {

void PointGeneratorRectangleArea::UpdatePointList() {
    points.clear();
    if (row <= 0)
        return;
    const int perRow = countTarget / row;
    const Jitter jitter(positionRandom);
    // Spacing counts the gaps, not the points; the floor of 1 avoids dividing by zero.
    const float stepX = size.x / static_cast<float>(std::max(1, perRow - 1));
    const float rowSteps = static_cast<float>(std::max(1, row - 1));
    const float stepY = size.y / rowSteps;
    const float stepZ = size.z / rowSteps;
    for (int i = 0; i < row; ++i) {
        // For a target of 10 in 3 rows, `perRow` is 3, and `MinusOne` yields 2, 3 and 2 points,
        // the short rows centred between their neighbours.
        const bool shorter = mode == Modes::MinusOne && i % 2 == 0;
        const float offset = shorter ? stepX / 2 : 0;
        const float rise = static_cast<float>(i);
        for (int j = 0; j < perRow - (shorter ? 1 : 0); ++j)
            points.push_back(Vec3(offset + stepX * static_cast<float>(j), stepY * rise, stepZ * rise) + jitter.Next());
    }
}

} // namespace topsix
