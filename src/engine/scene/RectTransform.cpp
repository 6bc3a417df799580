#include "engine/scene/RectTransform.h"

#include "engine/assets/Codec.h"

#include <fmt/format.h>

namespace topsix {
namespace {

const std::pair<std::string_view, Vec4> namedAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"top-edge", {0, 1, 1, 1}},           {"bottom-edge", {0, 0, 1, 0}},
    {"left-edge", {0, 0, 0, 1}},          {"right-edge", {1, 0, 1, 1}},
    {"row", {0, 0.5f, 1, 0.5f}},          {"column", {0.5f, 0, 0.5f, 1}},
};

/// Two numbers stand for both corners.
Vec4 ReadCorners(const Node& node, Reader& reader) {
    if (node.IsList() && node.Items().size() == 2) {
        Vec2 both{0};
        ReadValue(both, node, reader);
        return {both, both};
    }
    Vec4 corners{0};
    ReadValue(corners, node, reader);
    return corners;
}

Vec4 ReadAnchor(const Node& node, Reader& reader) {
    if (node.IsNull())
        return Vec4(0.5f);
    if (!node.IsScalar())
        return ReadCorners(node, reader);
    std::vector<std::string_view> names;
    for (const auto& [name, corners] : namedAnchors)
        if (names.emplace_back(name) == node.Text())
            return corners;
    node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

} // namespace

bool RectTransform::ReadShorthand(const Node& node, Reader& reader) {
    node.AllowOnly({"anchor", "pivot", "position", "size", "margin"});
    const Vec4 anchors = ReadAnchor(node["anchor"], reader);
    const Vec4 margin = node.Find("margin") ? ReadCorners(node["margin"], reader) : Vec4(0);
    anchorMin = {anchors.x, anchors.y};
    anchorMax = {anchors.z, anchors.w};
    pivot = ReadAnchor(node["pivot"], reader);
    const glm::bvec2 stretched = glm::notEqual(anchorMin, anchorMax);
    sizeDelta = glm::mix(sizeDelta, Vec2(0), stretched);
    if (const Node* written = node.Find("size"))
        ReadValue(sizeDelta, *written, reader);
    if (const Node* written = node.Find("position"))
        ReadValue(anchoredPosition, *written, reader);

    const Vec2 before = Vec2(margin.x, margin.y) * Vec2(stretched);
    const Vec2 after = Vec2(margin.z, margin.w) * Vec2(stretched);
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
    Set(anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min);
}

void RectTransform::SetSize(Vec2 value) {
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
    return {around.PointAt(anchorMin), around.size * (anchorMax - anchorMin)};
}

void RectTransform::Refresh() {
    SceneObject& self = *GetObject();
    const Rect space = AnchorSpace();
    const Vec3 position(space.PointAt(pivot) + anchoredPosition, self.localPosition.z);
    if (std::exchange(self.localPosition, position) != position)
        self.MarkMoved();

    const Vec2 newSize = space.size + sizeDelta;
    if (size == newSize && appliedPivot == pivot)
        return;
    size = newSize;
    appliedPivot = pivot;
    // By index, because a child's hook may add a sibling.
    for (std::size_t i = 0; i < self.children.size(); ++i)
        if (RectTransform* child = self.children[i]->rect)
            child->Refresh();
    self.Notify(&Component::OnRectResized);
}

void RectTransform::FollowObject() {
    anchoredPosition = Vec2(GetObject()->localPosition) - AnchorSpace().PointAt(pivot);
}

} // namespace topsix
