/*
 * Reports the content's size, cut to the maximum, as the size to lay out, and switches scrolling
 * on for each axis where the content exceeds it.
 */
#include "framework/ui/layout/ScrollViewMaxSize.h"

#include "engine/scene/RectTransform.h"

namespace topsix {

LayoutSizes ScrollViewMaxSize::Measure(Axis axis) {
    const Vec2 content = ContentSize();
    // Both axes are set whichever is measured. With a maximum of 300 and a buffer of 20, content
    // of 310 stays 310 without scrolling, while 320 becomes 300 and scrolls.
    scrollRect->horizontal = containerRectTransform && Exceeds(horizontalAxis, content.x);
    scrollRect->vertical = containerRectTransform && Exceeds(verticalAxis, content.y);
    if (!containerRectTransform || !Limits(axis))
        return {};
    const float size = Limited(axis, content[axis]);
    return {.min = size, .preferred = size};
}

void ScrollViewMaxSize::OnAfterFrame() {
    SetForLayout(lastContentSize, ContentSize());
}

Vec2 ScrollViewMaxSize::ContentSize() const {
    return containerRectTransform ? containerRectTransform->Size() : Vec2(0);
}

} // namespace topsix
