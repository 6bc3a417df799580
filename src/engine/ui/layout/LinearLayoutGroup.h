#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace topsix {

/// Puts the children in a row or a column. Each gets its minimum size, then as much of its preferred size as there
/// is room for, then its flexible share of the rest.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetForLayout(spacing, value); }

    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

private:
    struct Slot {
        RectTransform* member;
        LayoutSizes sizes;
        float scale;
    };

    bool Controls(Axis axis) const { return axis == horizontalAxis ? controlWidth : controlHeight; }
    std::vector<Slot> Slots(Axis axis) const;
    /// Without the padding.
    LayoutSizes Total(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const;

    Axis direction;
    float spacing = 0;
    /// Whether the children get the sizes that their sources ask for. Otherwise they keep their own.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Whether every child counts as flexible.
    bool expandWidth = false;
    bool expandHeight = false;
    /// Whether a scaled child takes the room that it appears to.
    bool useChildScale = false;

    REFLECT(LinearLayoutGroup, LayoutGroup,
            FIELDS(spacing, controlWidth, controlHeight, expandWidth, expandHeight, useChildScale))
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(horizontalAxis) {}

    REFLECT(HorizontalLayoutGroup, LinearLayoutGroup)
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(verticalAxis) {}

    REFLECT(VerticalLayoutGroup, LinearLayoutGroup)
};

} // namespace topsix
