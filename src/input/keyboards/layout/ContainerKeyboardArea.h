#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

namespace topsix {

class SafeArea;

/// Keeps its rectangle full width over the keyboard's area at the bottom of the screen, or `inverted`, over the part
/// of the screen above it. With `inSafeArea`, that area's inset on the keyboard's side is left out.
class ContainerKeyboardArea : public LayoutComponent, public LayoutController {
public:
    Handle<SafeArea> inSafeArea;
    bool inverted = false;

    void Arrange(Axis axis) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(ContainerKeyboardArea, LayoutComponent, FIELDS(inSafeArea, inverted))
};

} // namespace topsix
