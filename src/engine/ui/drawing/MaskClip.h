#pragma once

#include "engine/core/Rect.h"

namespace topsix {

class Mask;

/// What the masks above an object leave of it: a rounded rectangle in the space of the innermost one.
struct MaskClip {
    /// An outer mask that is turned against this one counts as the upright box around it.
    MaskClip(const Mask& mask, const MaskClip* outer);

    bool IsEmpty() const { return !(rect.size.x > 0 && rect.size.y > 0); }

    Mat4 toWorld;
    Mat4 fromWorld;
    Rect rect;
    /// In the order of `QuadPaint::CornersOf`.
    Vec4 radii;
};

} // namespace topsix
