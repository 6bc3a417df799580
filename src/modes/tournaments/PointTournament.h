#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace topsix {

/// The bracket's spots, one set for each field size, authored from the largest down (16, 8, 4, 2). In a set, spot 0
/// is the player's and spot i + 1 opponent i's; the eliminated ones are put at its other spots before they walk off.
class PointTournament : public Component {
public:
    struct PointByCount {
        /// The field size that the set is made for.
        int Count = 0;
        std::vector<Handle<SceneObject>> QualifiedPoints;
        std::vector<Handle<SceneObject>> EliminatedPoints;

        REFLECT(PointByCount, void, FIELDS(Count, QualifiedPoints, EliminatedPoints))
    };

    std::vector<PointByCount> pointByCounts;

    /// The set with the smallest count that still holds `count`, or the first when `count` exceeds them all; -1
    /// without any set.
    int GetIndexForCount(int count) const;
    /// In the world, in the set's order.
    std::vector<Vec3> PointQualifieds(int count) const;
    std::vector<Vec3> PointEliminateds(int count) const;

    /// Each set holds a spot for each of its contestants, and one for each that leaves when the field shrinks to it.
    void Check(const Checker& check) const;

    REFLECT(PointTournament, Component, FIELDS(pointByCounts))
};

} // namespace topsix
