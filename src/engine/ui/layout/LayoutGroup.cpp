#include "engine/ui/layout/LayoutGroup.h"

#include "engine/assets/Node.h"
#include "engine/scene/Anchors.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace topsix {

bool Padding::ReadShorthand(const Node& node, Reader& reader) {
    if (node.IsMap())
        return false;
    const Vec4 sides = ReadCorners(node, reader);
    *this = {sides.x, sides.y, sides.z, sides.w};
    return true;
}

bool Alignment::ReadShorthand(const Node& node, Reader& reader) {
    const Vec4 anchor = ReadAnchor(node, reader);
    *this = {anchor.x, anchor.y};
    return true;
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : GetObject()->Children())
        if (child->IsActiveSelf() && child->GetRect() && !LayoutElement::IsIgnored(*child))
            members.push_back(child->GetRect());
    return members;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == horizontalAxis ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return GetRect()->Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    return (axis == horizontalAxis ? padding.left : padding.top) + (Room(axis) - size) * Bias(axis);
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float start, float size, float scale) {
    Vec2 anchorMin = member.AnchorMin(), anchorMax = member.AnchorMax();
    Vec2 position = member.AnchoredPosition(), sizeDelta = member.SizeDelta();
    const Vec2 pivot = member.Pivot();
    anchorMin[axis] = anchorMax[axis] = axis == horizontalAxis ? 0 : 1;
    position[axis] = axis == horizontalAxis ? start + size * scale * pivot.x : -start - size * scale * (1 - pivot.y);
    sizeDelta[axis] = size;
    member.Set(anchorMin, anchorMax, pivot, position, sizeDelta);
}

} // namespace topsix
