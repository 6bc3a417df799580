#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace topsix {

class Painter;

/// The base of all that a canvas draws. It needs a rectangle on its object, and shows while it is running.
/// By itself it draws nothing, and makes an invisible area for pointers.
class Graphic : public LayoutComponent {
public:
    Color color = Color::White();
    /// Whether pointers stop here, however transparent it is. Their events go to the nearest handler here or above.
    bool catchesPointers = true;

    /// Whether a point of the object's own space lies on it.
    virtual bool Contains(Vec2 localPoint) const;
    /// Draws it in the object's own space. Called only for frames that are drawn, after layout.
    virtual void Paint(Painter&) {}

    REFLECT(Graphic, LayoutComponent, FIELDS(color, catchesPointers))
};

} // namespace topsix
