#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

/// Makes its object a rectangle that is anchored in its parent's.
///
/// The anchors are two points of the parent's rectangle, as fractions of it. `SizeDelta` is what this rectangle has
/// beyond the space between them, and `AnchoredPosition` is how far its pivot lies from the matching point of that
/// space. The object's local position is the pivot's; moving the object changes the anchored position. Every change
/// reaches the rectangles below at once.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// All five at once, with one `OnRectResized` at most.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    void CopyPlacement(const RectTransform& other);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    /// Gives it this size under its present anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-size * pivot, size}; }
    /// The upright box around it in the world, which under a screen canvas is in pixels.
    Rect WorldRect() const;
    /// Null when the parent is no rectangle.
    RectTransform* ParentRect() const;

    void OnFieldsSet() override { Refresh(); }
    /// Reads the `rect` key of an object.
    bool ReadShorthand(const Node& node, Reader& reader);

private:
    friend class SceneObject;
    friend class World;
    Rect AnchorSpace() const;
    void Refresh();
    void FollowObject();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 size{0};
    Vec2 appliedPivot{0};

    REFLECT(RectTransform, Component, FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta))
};

} // namespace topsix
