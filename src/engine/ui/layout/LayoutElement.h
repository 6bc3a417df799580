#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutSource.h"

namespace topsix {

/// Authored sizes for layout, which go before those of the object's content. A negative one means no opinion.
class LayoutElement final : public LayoutComponent, public LayoutSource {
public:
    Vec2 MinSize() const { return min; }
    Vec2 PreferredSize() const { return preferred; }
    Vec2 FlexibleSize() const { return flexible; }
    void SetMinSize(Vec2 size) { SetForLayout(min, size); }
    void SetPreferredSize(Vec2 size) { SetForLayout(preferred, size); }
    void SetPreferredWidth(float width) { SetPreferredSize({width, preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({preferred.x, height}); }
    void SetFlexibleSize(Vec2 size) { SetForLayout(flexible, size); }

    /// Whether the parent's group leaves the object where it is.
    static bool IsIgnored(const SceneObject& object);
    void SetIgnoreLayout(bool ignore);

    LayoutSizes Measure(Axis axis) override { return {min[axis], preferred[axis], flexible[axis]}; }
    int LayoutPriority() const override { return priority; }

private:
    void OnEnable() override;
    void MarkGroupDirty();

    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    int priority = 1;
    bool ignoreLayout = false;

    REFLECT(LayoutElement, LayoutComponent, FIELDS(min, preferred, flexible, priority, ignoreLayout))
};

} // namespace topsix
