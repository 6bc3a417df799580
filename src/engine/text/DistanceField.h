#pragma once

#include "engine/text/Typeface.h"

#include <cstdint>

namespace topsix {

/// A picture of how far each point is from a glyph's edge, which stays sharp however it is enlarged.
struct DistanceField {
    static constexpr float texelsPerEm = 64;
    /// Values are half way at the edge, rise inward, and reach 0 this many em outside.
    static constexpr float spread = 13 / texelsPerEm;

    /// Of the contours once they are scaled and then thickened by so many em. Empty when there are none.
    DistanceField(const std::vector<Typeface::Contour>& contours, float scale, float thickening);

    /// Where the middle of the first texel lies in the glyph, in texels.
    Int2 origin{0};
    Int2 size{0};
    /// Row by row from the bottom. Those at the border are 0.
    std::vector<std::uint8_t> values;
};

} // namespace topsix
