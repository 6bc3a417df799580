#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"

/// Tweens of UI. Their target is the component that they change. An empty one throws `EmptyHandleError`.
namespace topsix {

PropertyTween<float> TweenAlpha(Handle<CanvasGroup> group, float end, float seconds);
/// The rest of the colour stays free.
PropertyTween<float> TweenAlpha(Handle<Graphic> graphic, float end, float seconds);
PropertyTween<Color> TweenColor(Handle<Graphic> graphic, Color end, float seconds);

PropertyTween<Vec2> TweenAnchoredPosition(Handle<RectTransform> rect, Vec2 end, float seconds);
PropertyTween<Vec2> TweenSizeDelta(Handle<RectTransform> rect, Vec2 end, float seconds);
PropertyTween<Vec2> TweenPreferredSize(Handle<LayoutElement> element, Vec2 end, float seconds);

} // namespace topsix
