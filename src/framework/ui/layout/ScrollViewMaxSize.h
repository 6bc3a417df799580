#pragma once

#include "engine/assets/Checker.h"
#include "engine/ui/layout/LayoutSource.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/ui/layout/MaxSize.h"

namespace topsix {

/// Lets a scroll view grow with its content up to a maximum, and scroll only beyond that.
class ScrollViewMaxSize : public MaxSize, public LayoutSource {
public:
    LayoutSizes Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

    void Check(const Checker& check) const { check.Required(scrollRect); }

private:
    void OnAfterFrame() override;
    Vec2 ContentSize() const;

    Handle<ScrollView> scrollRect;
    Handle<RectTransform> containerRectTransform;

    Vec2 lastContentSize{0};

    REFLECT(ScrollViewMaxSize, MaxSize, FIELDS(scrollRect, containerRectTransform))
};

} // namespace topsix
