#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <span>

namespace topsix {

class Light;
struct RenderSettings;

/// The light that falls on one layer, in the form that the shader takes.
struct Lighting {
    static constexpr int lightCount = 2;

    Lighting(const RenderSettings& settings, std::span<Light* const> lights, int layer);

    /// From below, from the side and from above.
    std::array<Vec4, 3> ambient;
    /// Brightest first; w is the strength of its highlights.
    std::array<Vec4, lightCount> towardLight{Vec4(0, 1, 0, 0), Vec4(0, 1, 0, 0)};
    std::array<Vec4, lightCount> lightColor{Vec4(0), Vec4(0)};
};

inline Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace topsix
