/*
 * Paints the beams from the clock alone, so nothing is stored between frames. Each has its two
 * outer tips on the ellipse that touches the rectangle's sides.
 */
#include "engine/ui/graphics/Rays.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/drawing/Painter.h"

#include <cmath>

namespace topsix {

void Rays::Paint(Painter& painter) {
    const Rect area = GetRect()->LocalRect();
    // Cut to one turn before the cast to float, so that a long run does not coarsen the angle.
    const float turned = Radians(static_cast<float>(std::fmod(Time::UnscaledNow() * speed, 360.0)));
    // Edges lie pi / count apart: with 12 beams, 15 degrees, so beam 0 spans 0 to 15 and the gap
    // after it 15 to 30.
    const auto tip = [&](int edge) {
        const float angle = turned + edge * pi / count;
        return area.Center() + area.size / 2.f * Vec2(std::sin(angle), std::cos(angle));
    };
    for (int i = 0; i < count; ++i)
        painter.Ray(area.Center(), tip(2 * i), tip(2 * i + 1), color);
}

void Rays::Check(const Checker& check) const {
    check.Between(count, 2, 64);
}

} // namespace topsix
