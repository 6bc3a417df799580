#pragma once

#include "engine/assets/Checker.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

/// The part of a screen that transitions animate.
class Body : public Component {
public:
    Handle<CanvasGroup> canvasGroup;

    void Check(const Checker& check) const { check.Required(canvasGroup); }

    REFLECT(Body, Component, FIELDS(canvasGroup))
};

} // namespace topsix
