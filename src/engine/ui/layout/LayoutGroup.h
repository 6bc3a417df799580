#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

#include <vector>

namespace topsix {

/// Room kept free inside a rectangle. In an asset: one number, `[x, y]` or `[left, bottom, right, top]`.
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Padding&) const = default;

    bool ReadShorthand(const Node& node, Reader& reader);
    REFLECT(Padding, void, FIELDS(left, bottom, right, top))
};

/// Where things gather that leave room over, as a fraction from the bottom left. In an asset: written like a pivot.
struct Alignment {
    float x = 0.5f, y = 0.5f;

    bool ReadShorthand(const Node& node, Reader& reader);
    REFLECT(Alignment, void, FIELDS(x, y))
};

/// The base of what places its object's active children, from the left and from the top, and asks for the room
/// that they need. It notices a resized child that has a `LayoutComponent`, as graphics are, and no change of scale:
/// after anything else, mark its layout as dirty.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    Padding GetPadding() const { return padding; }
    void SetPadding(Padding value) { SetForLayout(padding, value); }

    bool ArrangesChildren() const final { return true; }

protected:
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    std::vector<RectTransform*> Members() const;
    float PaddingAlong(Axis axis) const;
    /// The size inside the padding.
    float Room(Axis axis) const;
    /// The part of any spare room that goes to the left or on top.
    float Bias(Axis axis) const { return axis == horizontalAxis ? alignment.x : 1 - alignment.y; }
    /// How far from the left or top edge something of this size starts.
    float AlignedStart(Axis axis, float size) const;
    /// `start` is from the left or top edge to the member as it appears at this scale.
    static void Place(RectTransform& member, Axis axis, float start, float size, float scale = 1);

private:
    Padding padding;
    Alignment alignment;

    REFLECT(LayoutGroup, LayoutComponent, FIELDS(padding, alignment))
};

} // namespace topsix
