#pragma once

#include "engine/ui/layout/LayoutSource.h"

namespace topsix {

/// A component that places its own rectangle or those of its children when its layout is dirty.
/// All widths are settled before any height, parents before children, and an object before its group.
class LayoutController {
public:
    virtual void Arrange(Axis axis) = 0;
    /// True for a group: a change in one of its children makes it arrange them again.
    virtual bool ArrangesChildren() const { return false; }

protected:
    ~LayoutController() = default;
};

} // namespace topsix
