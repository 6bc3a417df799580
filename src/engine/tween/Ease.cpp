#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace topsix {
namespace {

float InBounce(float t) {
    // Four parabolas; each bounce reaches a quarter of the height of the next.
    constexpr float widths[] = {0.25f, 0.5f, 1, 2};
    float position = t * 2.75f;
    for (const float width : widths) {
        if (position <= width)
            return position * (width - position);
        position -= width;
    }
    return 1;
}

/// The `In` form of each family, in the order of `Ease`.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    InBounce,
};

} // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace topsix
