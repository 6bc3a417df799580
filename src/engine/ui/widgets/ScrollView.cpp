/*
 * Moves the content under a finger and lets it glide or spring back afterwards. While a grip is
 * held, drag events place the content and the step after each frame only measures its speed; once
 * the grip is gone, the same step uses that speed up. The limits come from `Overshoot`, which is
 * zero between the ends, so a position minus its overshoot is the nearest one allowed.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/layout/Layout.h"

#include <cmath>

namespace topsix {
namespace {

/// How much of the finger's move the content follows just past an end.
constexpr float stretchiness = 0.55f;
/// The seconds over which the finger's speed is averaged.
constexpr float speedMemory = 0.05f;
/// Slower than this, in units a second, and nearer than this, it is at rest.
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.1f;

/// Follows less and less, and never by a whole view.
Vec2 Stretch(Vec2 overshoot, Vec2 viewSize) {
    const Vec2 pull = overshoot * stretchiness;
    // With a view of 1000, an overshoot of 200 gives a pull of 110 and a stretch of about 99. The
    // minimum of 1 keeps an empty view from causing a division by zero.
    return pull / (glm::abs(pull) / glm::max(viewSize, 1.f) + 1.f);
}

} // namespace

void ScrollView::CenterOn(const RectTransform& item) {
    Layout::Flush();
    const Vec3 middle = item.GetObject()->TransformPoint(Vec3(item.LocalRect().Center(), 0));
    const Vec2 move = View().LocalRect().Center() - Vec2(View().GetObject()->InverseTransformPoint(middle));
    const Vec2 position = content->AnchoredPosition() + move * Freedom();
    content->SetAnchoredPosition(position - Overshoot(position));
    StopMovement();
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    if (!grip)
        StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Starts at the press position, so the way the finger went before the drag began still counts.
    if (const auto finger = ScreenToLocal(*View().GetObject(), event.pressPosition))
        grip = {*finger, content->AnchoredPosition(), content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto finger = ScreenToLocal(*View().GetObject(), event.position);
    if (!grip || !finger)
        return;
    // Measured from the start of the drag, not added up, so a stretch is not stretched again by
    // the next event.
    const Vec2 wanted = grip->contentAtStart + (*finger - grip->finger) * Freedom();
    const Vec2 overshoot = Overshoot(wanted);
    content->SetAnchoredPosition(wanted - overshoot + (elasticity > 0 ? Stretch(overshoot, View().Size()) : Vec2(0)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The speed stays, for `Glide` to use.
    grip.reset();
}

void ScrollView::Check(const Checker& check) const {
    check.Required(content);
    check.Between(decelerationRate, 0, 1);
    check.NotNegative(elasticity);
}

void ScrollView::OnDisable() {
    grip.reset();
    StopMovement();
}

void ScrollView::OnAfterFrame() {
    if (!content || !content->ParentRect())
        return;
    Layout::Flush();
    // A source on this object may size the view by its content.
    if (std::exchange(contentSize, content->Size()) != content->Size())
        Layout::MarkDirty(*GetObject());

    // `TrackSpeed` divides by the time, so a frame without any is skipped.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0)
        grip ? TrackSpeed(seconds) : Glide(seconds);
}

RectTransform& ScrollView::View() const {
    return *Handle(content->ParentRect());
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const SceneObject& object = *content->GetObject();
    const Rect view = View().LocalRect();
    const Vec2 size = content->Size() * Vec2(object.LocalScale());
    const Vec2 pivot = Vec2(object.LocalPosition()) + position - content->AnchoredPosition();
    const Vec2 corner = pivot - size * content->Pivot();

    // The range of the content's lower corner. In a view from 0 to 100, content of 300 may have it
    // from -200 to 0, so a corner at 20 overshoots by 20. Content of 40 with a pivot of 1 has just
    // one place, 60.
    const Vec2 highest = view.min + glm::max(view.size - size, 0.f) * content->Pivot();
    const Vec2 lowest = highest - glm::max(size - view.size, 0.f);
    return (corner - glm::clamp(corner, lowest, highest)) * Freedom();
}

void ScrollView::TrackSpeed(float seconds) {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 move = position - std::exchange(grip->contentLastFrame, position);
    // At 60 frames a second a frame weighs about a third, so a finger held still before the
    // release lets the speed die away.
    velocity = inertia ? Lerp(velocity, move / seconds, seconds / speedMemory) : Vec2(0);
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(position);
    for (const Axis axis : {horizontalAxis, verticalAxis}) {
        float& speed = velocity[axis];
        const float end = position[axis] - overshoot[axis];
        if (elasticity > 0 && std::abs(overshoot[axis]) > restingDistance) {
            position[axis] = SmoothDamp(position[axis], end, speed, elasticity, seconds);
        } else {
            const bool glides = inertia && Freedom()[axis] > 0 && std::abs(speed) >= restingSpeed;
            // The power makes the loss independent of the frame rate: at a rate of 0.135, a speed
            // of 1000 is 135 after a second.
            speed = glides ? speed * std::pow(decelerationRate, seconds) : 0;
            position[axis] = end + speed * seconds;
        }
    }
    // The step above may have run past an end, and without elasticity nothing would bring it back.
    if (elasticity <= 0)
        position -= Overshoot(position);
    if (position != content->AnchoredPosition())
        content->SetAnchoredPosition(position);
}

} // namespace topsix
