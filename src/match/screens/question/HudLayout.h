#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutSource.h"
#include "framework/core/utils/Range.h"

namespace topsix::Uis::MenuQuestions {

/// The height of the display's header band: a share of its parent's height, kept within a range, so that the band
/// neither crowds a short screen nor grows on a tall one. It has no opinion on the width.
class HudLayout final : public LayoutComponent, public LayoutSource {
public:
    float ratioParent = 0.25f;
    Range heightRange{350, 450};

    LayoutSizes Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

    REFLECT(HudLayout, LayoutComponent, FIELDS(ratioParent, heightRange))
};

} // namespace topsix::Uis::MenuQuestions
