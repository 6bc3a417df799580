#pragma once

#include <compare>

namespace topsix {

class Typeface;

/// All that decides the figure of a glyph, whatever its size on the screen.
struct GlyphKey {
    int id;
    const Typeface* typeface;
    float scale;
    /// In em.
    float thickening;

    auto operator<=>(const GlyphKey&) const = default;
};

} // namespace topsix
