#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/core/utils/Range.h"

namespace topsix {

/// Scales its object evenly, so that its rectangle fits its parent's.
class FitInParent : public LayoutComponent, public LayoutController {
public:
    void Arrange(Axis axis) override;

private:
    bool fitInWidth = true;
    bool fitInHeight = true;
    Range scaleRange{0.25f, infinity};

    REFLECT(FitInParent, LayoutComponent, FIELDS(fitInWidth, fitInHeight, scaleRange))
};

} // namespace topsix
