/*
 * Turns the component's scene hooks into layout marks, from which `Layout` later finds what to
 * arrange.
 */
#include "engine/ui/layout/LayoutComponent.h"

#include "engine/ui/layout/Layout.h"

namespace topsix {

void LayoutComponent::MarkLayoutDirty() {
    if (GetObject())
        Layout::MarkDirty(*GetObject());
}

void LayoutComponent::OnEnable() {
    MarkLayoutDirty();
}

void LayoutComponent::OnDisable() {
    MarkLayoutDirty();
}

void LayoutComponent::OnRectResized() {
    // Not a plain mark, because layout itself resizes rectangles and would otherwise keep making
    // itself dirty.
    Layout::MarkResized(*GetObject());
}

void LayoutComponent::OnParentChanged() {
    MarkLayoutDirty();
}

} // namespace topsix
