#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutSource.h"

namespace topsix {

class SafeArea;

/// Asks a layout group for the keyboard's height, less the bottom inset of `inSafeArea` when given, so that the group
/// keeps that room.
class LayoutElementKeyboardArea : public LayoutComponent, public LayoutSource {
public:
    Handle<SafeArea> inSafeArea;

    LayoutSizes Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(LayoutElementKeyboardArea, LayoutComponent, FIELDS(inSafeArea))
};

} // namespace topsix
