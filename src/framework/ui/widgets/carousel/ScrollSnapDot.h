#pragma once

#include "engine/assets/Checker.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix {

/// One dot of the row under a `ScrollSnap`; its marker shows on the dot of the current page.
class ScrollSnapDot : public Prototype<ScrollSnapDot> {
public:
    void SetCurrent(bool current) { marker->SetActive(current); }

    void Check(const Checker& check) const { check.Required(marker); }

private:
    Handle<SceneObject> marker;

    REFLECT(ScrollSnapDot, Component, FIELDS(marker))
};

} // namespace topsix
