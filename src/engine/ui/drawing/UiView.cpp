/*
 * Projects world points to pixels, counted from the bottom left, and derives from that an object's
 * scale on screen and whether a rectangle fills the view.
 */
#include "engine/ui/drawing/UiView.h"

#include "engine/ui/drawing/Paints.h"

#include <algorithm>
#include <cmath>

namespace topsix {

UiView UiView::OfScreen(Vec2 size) {
    // With a width of 800, x = 400 becomes 400 * 2 / 800 - 1 = 0, the middle. Every z becomes 0.
    return {Compose({-1, -1, 0}, noRotation, Vec3(2.f / size, 0)), size};
}

bool UiView::ToPixels(Vec3 world, Vec2& pixels) const {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    // Written in either case, but of use only when the result is true.
    pixels = (Vec2(clip) / clip.w + 1.f) * size * 0.5f;
    return clip.w > 0;
}

float UiView::PixelsPerUnit(const Mat4& localToWorld) const {
    const Vec4 origin = viewProjection * localToWorld[3];
    if (origin.w <= 0)
        return 0;
    const auto onScreen = [&](int axis) {
        const Vec4 step = viewProjection * localToWorld[axis];
        // The rate at which the projected point moves along the axis, with the change of w taken
        // into account.
        return (Vec2(step) - Vec2(origin) * (step.w / origin.w)) / origin.w * size * 0.5f;
    };
    const Vec2 right = onScreen(0), up = onScreen(1);
    // The root of the area that a unit square covers: sides of 2 and 8 pixels give 4.
    return std::sqrt(std::abs(right.x * up.y - right.y * up.x));
}

bool UiView::IsCoveredBy(const Rect& rect, const Mat4& localToWorld) const {
    constexpr float rounding = 0.1f;
    return std::ranges::all_of(QuadPaint::CornersOf({{0, 0}, {1, 1}}), [&](Vec2 corner) {
        Vec2 pixels;
        const bool inFront = ToPixels(localToWorld * Vec4(rect.PointAt(corner), 0, 1), pixels);
        // The last factor is -1 or 1 on each axis, so that positive means outward at every corner.
        const Vec2 beyond = (pixels - corner * size) * (corner * 2.f - 1.f);
        return inFront && std::min(beyond.x, beyond.y) > -rounding;
    });
}

} // namespace topsix
