/*
 * Works out columns and rows from the number of members, then gives each member a cell by its
 * index. `Measure` and `Arrange` share `CellCounts` and `Span`, so the size asked for agrees with
 * the size filled. Without a constraint the row count depends on the present width, so widths have
 * to be settled before heights.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/assets/Checker.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

/// Keeps the last column of an exact fit from being lost to rounding.
constexpr float fitTolerance = 0.01f;

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
    const int members = static_cast<int>(Members().size());
    const float padding = PaddingAlong(axis);
    if (axis == horizontalAxis && constraint == Constraint::None) {
        // The width is still open here, so a roughly square grid is preferred: 10 members ask for
        // 4 columns. The least is one column.
        const int square = static_cast<int>(std::ceil(std::sqrt(members)));
        return {padding + Span(axis, std::min(members, 1)), padding + Span(axis, square)};
    }
    const float size = padding + Span(axis, CellCounts(members)[axis]);
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const Int2 cells = CellCounts(count);
    const float start = AlignedStart(axis, Span(axis, cells[axis]));
    for (int i = 0; i < count; ++i) {
        const int column = i % cells.x;
        // Mirrors the column: of 3, column 0 becomes 2, so a lone member in the last row sits at
        // the right.
        const Int2 cell(rightToLeft ? cells.x - 1 - column : column, i / cells.x);
        Place(*members[i], axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

void GridLayoutGroup::Check(const Checker& check) const {
    check.Positive(constraintCount);
    check.That(cellSize.x >= 0 && cellSize.y >= 0, cellSize, "a size of 0 or more");
}

Int2 GridLayoutGroup::CellCounts(int members) const {
    // `Arrange` divides by the columns, but its loop does not run without members.
    if (members == 0)
        return Int2(0);
    // The number of rows is an upper limit: 4 members in at most 3 rows make 2 columns, and so 2
    // rows.
    int columns = constraint == Constraint::Rows ? DivideRoundingUp(members, constraintCount) : constraintCount;
    if (constraint == Constraint::None) {
        // One column stays even where no cell fits, which also keeps the divisor above 0.
        columns = 1;
        while (columns < members && Span(horizontalAxis, columns + 1) <= Room(horizontalAxis) + fitTolerance)
            ++columns;
    }
    // Columns beyond the members are dropped, so that alignment goes by the cells in use.
    return {std::min(columns, members), DivideRoundingUp(members, columns)};
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    // Spacing lies between cells only: 3 cells of 100 with a spacing of 10 span 320.
    return cells > 0 ? cells * cellSize[axis] + (cells - 1) * spacing[axis] : 0;
}

} // namespace topsix
