#pragma once

#include "engine/core/Rect.h"

namespace topsix {

/// How the world falls on the pixels that are being drawn.
struct UiView {
    /// For screen canvases, whose world is the pixels themselves.
    static UiView OfScreen(Vec2 size);

    /// False for a point behind the eye.
    bool ToPixels(Vec3 world, Vec2& pixels) const;
    /// The pixels that a unit of an object covers at its origin; 0 when it cannot be seen.
    float PixelsPerUnit(const Mat4& localToWorld) const;
    /// Whether each corner of the rectangle lies at or beyond the same corner of the view.
    bool IsCoveredBy(const Rect& rect, const Mat4& localToWorld) const;

    Mat4 viewProjection;
    Vec2 size;
};

} // namespace topsix
