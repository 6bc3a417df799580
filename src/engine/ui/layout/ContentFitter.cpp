/*
 * Sizes a rectangle to what `Layout::Measure` reports as preferred, on the axes that are switched
 * on.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/layout/Layout.h"

namespace topsix {

// `Arrange` sets this same value, so a caller that asks before the fitter has run gets the size
// that it will set. Without a fitter for the axis it is the present size.
float ContentFitter::FittedSize(const RectTransform& rect, Axis axis) {
    const ContentFitter* fitter = FindEnabled<ContentFitter>(*rect.GetObject());
    return fitter && fitter->Fits(axis) ? Layout::Measure(*rect.GetObject(), axis).preferred : rect.Size()[axis];
}

void ContentFitter::Arrange(Axis axis) {
    if (!Fits(axis))
        return;
    const float size = FittedSize(*GetRect(), axis);
    if (axis == horizontalAxis)
        GetRect()->SetWidth(size);
    else
        GetRect()->SetHeight(size);
}

} // namespace topsix
