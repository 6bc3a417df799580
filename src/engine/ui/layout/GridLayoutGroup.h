#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace topsix {

/// Puts the children in equal cells, row by row from the top left, or from the top right with `rightToLeft`.
class GridLayoutGroup final : public LayoutGroup {
public:
    /// What `constraintCount` counts. With `None` there are as many columns as fit.
    enum class Constraint { None, Columns, Rows };
    REFLECT_NESTED_ENUM(Constraint, None, Columns, Rows)

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size) { SetForLayout(cellSize, size); }
    int ConstraintCount() const { return constraintCount; }
    /// At least 1.
    void SetConstraintCount(int count) { SetForLayout(constraintCount, count < 1 ? 1 : count); }
    /// Whether each row fills from the right, as a script that reads that way expects. A last row that is not full
    /// then keeps to the right.
    bool RightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value) { SetForLayout(rightToLeft, value); }

    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    void Check(const Checker& check) const;

private:
    /// The columns and rows that so many members take.
    Int2 CellCounts(int members) const;
    float Span(Axis axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::None;
    int constraintCount = 1;
    bool rightToLeft = false;

    REFLECT(GridLayoutGroup, LayoutGroup, FIELDS(cellSize, spacing, constraint, constraintCount, rightToLeft))
};

} // namespace topsix
