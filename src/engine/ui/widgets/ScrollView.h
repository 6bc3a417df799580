#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/PointerHandlers.h"

#include <optional>

namespace topsix {

/// Lets a finger drag `content` inside that one's parent, which is the view and usually has a `Mask`. Content that is
/// smaller than the view rests where its pivot says. It moves in unscaled time, and others may move the content too.
class ScrollView final : public Component, public DragHandler {
public:
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content glides on after a release.
    bool inertia = true;
    /// The part of its speed that is left after a second of gliding.
    float decelerationRate = 0.135f;
    /// Roughly the seconds in which it springs back from beyond an end. With 0 it stops dead there.
    float elasticity = 0.1f;

    void StopMovement() { velocity = Vec2(0); }
    /// Brings a rectangle inside the content as near the middle of the view as the ends allow, at once.
    void CenterOn(const RectTransform& item);

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Whoever else moves the content after the frame has the last word.
    int ExecutionOrder() const override { return -1; }
    void Check(const Checker& check) const;

private:
    struct Grip {
        /// Where the finger came down, in the view.
        Vec2 finger;
        Vec2 contentAtStart;
        Vec2 contentLastFrame;
    };

    void OnDisable() override;
    void OnAfterFrame() override;

    /// 1 along the axes that scroll, else 0.
    Vec2 Freedom() const { return Vec2(horizontal, vertical); }
    RectTransform& View() const;
    /// How far beyond its ends the content would be at this anchored position.
    Vec2 Overshoot(Vec2 position) const;
    void TrackSpeed(float seconds);
    void Glide(float seconds);

    std::optional<Grip> grip;
    Vec2 velocity{0};
    Vec2 contentSize{0};

    REFLECT(ScrollView, Component, FIELDS(content, horizontal, vertical, inertia, decelerationRate, elasticity))
};

} // namespace topsix
