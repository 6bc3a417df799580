/*
 * Builds tweens for UI components by tying a way to read, a way to write, an end value and a
 * duration to the component that is the target. Plain fields go through `OfField`, while values
 * with accessors go through `TweenProperty`, so that each write passes through the setter.
 */
#include "engine/ui/UiTweens.h"

namespace topsix {
namespace {

/// The value is part of the target, and a tween never outlives that.
template <class T>
PropertyTween<T> OfField(const Component& target, T& value, T end, float seconds) {
    // The lambdas capture a reference, so reading gives the field's value at the time of the call.
    return {&target, [&value] { return value; }, [&value](T next) { value = next; }, end, seconds};
}

} // namespace

PropertyTween<float> TweenAlpha(Handle<CanvasGroup> group, float end, float seconds) {
    return OfField(*group, group->alpha, end, seconds);
}

PropertyTween<float> TweenAlpha(Handle<Graphic> graphic, float end, float seconds) {
    return OfField(*graphic, graphic->color.a, end, seconds);
}

PropertyTween<Color> TweenColor(Handle<Graphic> graphic, Color end, float seconds) {
    // This includes alpha, so it competes with a `TweenAlpha` on the same graphic.
    return OfField(*graphic, graphic->color, end, seconds);
}

PropertyTween<Vec2> TweenAnchoredPosition(Handle<RectTransform> rect, Vec2 end, float seconds) {
    return TweenProperty(*rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

PropertyTween<Vec2> TweenSizeDelta(Handle<RectTransform> rect, Vec2 end, float seconds) {
    return TweenProperty(*rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

PropertyTween<Vec2> TweenPreferredSize(Handle<LayoutElement> element, Vec2 end, float seconds) {
    return TweenProperty(*element, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, end, seconds);
}

} // namespace topsix
