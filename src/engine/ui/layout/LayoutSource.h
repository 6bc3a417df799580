#pragma once

#include "engine/core/Axis.h"

namespace topsix {

/// What an object asks of a layout along one axis. A negative number means no opinion.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight when the room beyond everyone's preferred size is shared out.
    float flexible = -1;
};

/// A component that tells layout groups and fitters how large its object wants to be. For each of the three sizes the
/// running source of the highest priority that has an opinion counts, and among equals the largest.
/// It marks its layout as dirty whenever its answer changes.
class LayoutSource {
public:
    /// Widths are final by the time heights are asked for.
    virtual LayoutSizes Measure(Axis axis) = 0;
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

} // namespace topsix
