/*
 * Derives the band's height from its parent's.
 */
#include "match/screens/question/HudLayout.h"

#include "engine/scene/RectTransform.h"

namespace topsix::Uis::MenuQuestions {

LayoutSizes HudLayout::Measure(Axis axis) {
    if (axis != verticalAxis)
        return {};
    const RectTransform* rect = GetRect();
    const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent)
        return {};
    // With the default values, a parent 1600 high gives 400, one of 1000 is raised to 350 and one
    // of 2000 held at 450.
    return {-1, heightRange.Clamp(ratioParent * parent->Size().y), -1};
}

} // namespace topsix::Uis::MenuQuestions
