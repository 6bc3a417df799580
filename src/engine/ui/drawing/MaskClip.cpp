#include "engine/ui/drawing/MaskClip.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/drawing/Paints.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace topsix {

MaskClip::MaskClip(const Mask& mask, const MaskClip* outer)
    : toWorld(mask.GetObject()->LocalToWorld()), rect(mask.GetRect()->LocalRect()), radii(mask.Radius()) {
    // UI is flat, so a scale of nothing along z must not make the space singular.
    toWorld[2] = Vec4(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), 0);
    if (toWorld[2] == Vec4(0)) {
        rect = {};
        return;
    }
    fromWorld = glm::inverse(toWorld);
    if (!outer)
        return;

    const Mat4 fromOuter = fromWorld * outer->toWorld;
    Vec2 min(infinity), max(-infinity);
    for (const Vec2 corner : QuadPaint::CornersOf(outer->rect)) {
        const Vec2 point = fromOuter * Vec4(corner, 0, 1);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const auto ownCorners = QuadPaint::CornersOf(rect);
    const auto outerCorners = QuadPaint::CornersOf(Rect::Between(min, max));
    rect = Rect::Between(glm::max(rect.min, min), glm::min(rect.Max(), max));

    // A corner stays round by as much as is left of either mask's rounding.
    const auto corners = QuadPaint::CornersOf(rect);
    const Vec4 outerRadii = outer->radii * glm::length(Vec3(fromOuter[0]));
    for (int i = 0; i < 4; ++i)
        radii[i] = std::max({radii[i] - glm::distance(corners[i], ownCorners[i]),
                             outerRadii[i] - glm::distance(corners[i], outerCorners[i]), 0.f});
    radii = glm::min(radii, std::min(rect.size.x, rect.size.y) / 2);
}

} // namespace topsix
