#pragma once

#include "framework/core/prototypes/Prototype.h"

namespace topsix {

/// One page of a `ScrollSnap`, cloned from the page that is authored under its content. A subclass shows what the
/// page stands for, and hears when the page becomes the current one and when it stops being so.
class ScrollSnapElement : public Prototype<ScrollSnapElement> {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    REFLECT(ScrollSnapElement, Component)
};

} // namespace topsix
