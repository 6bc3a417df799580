/*
 * Finds the set of spots made for a field size and returns their positions in the world. The
 * lookup relies on counts that fall from set to set, which Check enforces along with enough spots
 * in each.
 */
#include "modes/tournaments/PointTournament.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

namespace topsix {

namespace {

std::vector<Vec3> Positions(const std::vector<Handle<SceneObject>>& points) {
    std::vector<Vec3> positions;
    positions.reserve(points.size());
    // An unset spot gives the origin instead of being dropped, so the later indices still match
    // their contestants.
    for (const Handle<SceneObject>& point : points)
        positions.push_back(point ? point->Position() : Vec3(0));
    return positions;
}

} // namespace

int PointTournament::GetIndexForCount(int count) const {
    const int sets = static_cast<int>(pointByCounts.size());
    // No set gives -1, and a lone set gives 0 whatever the count.
    if (sets < 2)
        return sets - 1;
    // Stops at the first set too small and takes the one before it. With 16, 8, 4 and 2, a count
    // of 5 stops at 4 and gets the set of 8, while 20 stops at 8 and gets the set of 16.
    for (int i = 1; i < sets; ++i)
        if (pointByCounts[i].Count < count)
            return i - 1;
    return sets - 1;
}

std::vector<Vec3> PointTournament::PointQualifieds(int count) const {
    const int index = GetIndexForCount(count);
    return index < 0 ? std::vector<Vec3>() : Positions(pointByCounts[index].QualifiedPoints);
}

std::vector<Vec3> PointTournament::PointEliminateds(int count) const {
    const int index = GetIndexForCount(count);
    return index < 0 ? std::vector<Vec3>() : Positions(pointByCounts[index].EliminatedPoints);
}

void PointTournament::Check(const Checker& check) const {
    check.NotEmpty(pointByCounts);
    const Node sets = check.NodeOf(&pointByCounts);
    for (std::size_t i = 0; i < pointByCounts.size(); ++i) {
        const PointByCount& set = pointByCounts[i];
        // Each set is refused at its own line.
        const auto refuse = [&](const std::string& expected) {
            const Node at = sets.IsList() && i < sets.Items().size() ? sets.Items()[i] : sets;
            at.Fail(fmt::format("PointTournament.pointByCounts: expected {}", expected));
        };
        // From 16 to 8, eight leave; nobody leaves for the first set.
        const int leaving = i == 0 ? 0 : pointByCounts[i - 1].Count - set.Count;
        if (set.Count <= 0 || (i > 0 && leaving <= 0))
            refuse("a count above 0 and below the set's before it");
        if (static_cast<int>(set.QualifiedPoints.size()) < set.Count)
            refuse(fmt::format("at least {} spots in QualifiedPoints, one for each contestant", set.Count));
        if (static_cast<int>(set.EliminatedPoints.size()) < leaving)
            refuse(fmt::format("at least {} spots in EliminatedPoints, one for each contestant who leaves", leaving));
    }
}

} // namespace topsix
