#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace topsix {

/// What lies behind a label's letters. Lengths are in em, so that they grow and shrink with the text.
class FontMaterial final : public Asset {
public:
    /// The glyphs' distance fields reach only a little further.
    static constexpr float widestOutline = 0.17f;

    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// The shadow is a copy of the outlined letters.
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear();

    void Check(const Checker& check) const { check.Between(outlineWidth, 0, widestOutline); }

    REFLECT(FontMaterial, Asset, FIELDS(outlineWidth, outlineColor, shadowOffset, shadowColor))
};

} // namespace topsix
