/*
 * Lays out rectangles from anchors, pivot, anchored position and size delta. The setters all end
 * in Set, which stores these five and calls Refresh; that derives the object's local position and
 * the size, then updates the rectangles below. FollowObject works the other way, from the object's
 * position back to the anchored one. ReadShorthand only fills the fields, so a Refresh has to
 * follow, as OnFieldsSet does.
 */
#include "engine/scene/RectTransform.h"

#include "engine/assets/Codec.h"
#include "engine/scene/Anchors.h"

namespace topsix {

bool RectTransform::ReadShorthand(const Node& node, Reader& reader) {
    node.AllowOnly({"anchor", "pivot", "position", "size", "margin"});
    const Vec4 anchors = ReadAnchor(node["anchor"], reader);
    const Vec4 margin = node.Find("margin") ? ReadCorners(node["margin"], reader) : Vec4(0);
    anchorMin = {anchors.x, anchors.y};
    anchorMax = {anchors.z, anchors.w};
    pivot = ReadAnchor(node["pivot"], reader);
    // Axes on which the anchors differ. Their size delta starts at 0 rather than the default, so a
    // bare fill covers its parent exactly, and margins count on these axes alone.
    const glm::bvec2 stretched = glm::notEqual(anchorMin, anchorMax);
    sizeDelta = glm::mix(sizeDelta, Vec2(0), stretched);
    if (const Node* written = node.Find("size"))
        ReadValue(sizeDelta, *written, reader);
    if (const Node* written = node.Find("position"))
        ReadValue(anchoredPosition, *written, reader);

    const Vec2 before = Vec2(margin.x, margin.y) * Vec2(stretched);
    const Vec2 after = Vec2(margin.z, margin.w) * Vec2(stretched);
    // Margins of 30 on the left and 10 on the right with a pivot of 0.5 take 40 off the size delta
    // and move the pivot by 30 - 40 * 0.5 = 10.
    sizeDelta -= before + after;
    anchoredPosition += before - (before + after) * pivot;
    return true;
}

void RectTransform::Set(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newPosition, Vec2 newSizeDelta) {
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    anchoredPosition = newPosition;
    sizeDelta = newSizeDelta;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Set(min, max, pivot, anchoredPosition, sizeDelta);
}

void RectTransform::SetPivot(Vec2 value) {
    Set(anchorMin, anchorMax, value, anchoredPosition, sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Set(anchorMin, anchorMax, pivot, value, sizeDelta);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Set(anchorMin, anchorMax, pivot, anchoredPosition, value);
}

void RectTransform::CopyPlacement(const RectTransform& other) {
    Set(other.anchorMin, other.anchorMax, other.pivot, other.anchoredPosition, other.sizeDelta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Solves OffsetMin and OffsetMax for position and size delta: offsets 10 and -30 with a pivot
    // of 0.5 give a size delta of -40 and a position of -10.
    Set(anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min);
}

void RectTransform::SetSize(Vec2 value) {
    // Only the part beyond the anchors is stored: a width of 200 between anchors 300 apart is a
    // size delta of -100.
    SetSizeDelta(value - AnchorSpace().size);
}

void RectTransform::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpace().size.x, sizeDelta.y});
}

void RectTransform::SetHeight(float height) {
    SetSizeDelta({sizeDelta.x, height - AnchorSpace().size.y});
}

Rect RectTransform::WorldRect() const {
    Vec2 min(infinity), max(-infinity);
    // Under rotation any corner may be the outermost, so all four are transformed.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = GetObject()->TransformPoint(Vec3(LocalRect().PointAt(corner), 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject()->Parent();
    return parent ? parent->GetRect() : nullptr;
}

Rect RectTransform::AnchorSpace() const {
    const Rect around = ParentRect() ? ParentRect()->LocalRect() : Rect();
    // In a parent 400 wide with its pivot in the middle, anchors at 0.25 and 0.75 span 200 units
    // from x = -100.
    return {around.PointAt(anchorMin), around.size * (anchorMax - anchorMin)};
}

void RectTransform::Refresh() {
    SceneObject& self = *GetObject();
    const Rect space = AnchorSpace();
    // Layout owns x and y only; z stays as the object has it.
    const Vec3 position(space.PointAt(pivot) + anchoredPosition, self.localPosition.z);
    if (std::exchange(self.localPosition, position) != position)
        self.MarkMoved();

    const Vec2 newSize = space.size + sizeDelta;
    // Children are placed in LocalRect, which depends on size and pivot alone. A mere move
    // therefore leaves their layout as it is and raises no resize.
    if (size == newSize && appliedPivot == pivot)
        return;
    // Both must be stored before the loop, because the children read them through LocalRect.
    size = newSize;
    appliedPivot = pivot;
    // By index, because a child's hook may add a sibling.
    for (std::size_t i = 0; i < self.children.size(); ++i)
        if (RectTransform* child = self.children[i]->rect)
            child->Refresh();
    // Comes last, so that hooks find the rectangles below already updated.
    self.Notify(&Component::OnRectResized);
}

void RectTransform::FollowObject() {
    // Solves the position formula in Refresh for the anchored position, so the next Refresh keeps
    // the object where it was moved.
    anchoredPosition = Vec2(GetObject()->localPosition) - AnchorSpace().PointAt(pivot);
}

} // namespace topsix
