#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

namespace topsix {

/// Gives its rectangle the width or height that the text or group on the same object prefers.
class ContentFitter final : public LayoutComponent, public LayoutController {
public:
    /// The size that a rectangle will have once its fitter, if it has one, has run.
    static float FittedSize(const RectTransform& rect, Axis axis);

    void Arrange(Axis axis) override;

private:
    bool Fits(Axis axis) const { return axis == horizontalAxis ? width : height; }

    bool width = false;
    bool height = false;

    REFLECT(ContentFitter, LayoutComponent, FIELDS(width, height))
};

} // namespace topsix
