#pragma once

#include "engine/assets/Asset.h"

#include <string_view>
#include <vector>

namespace topsix {

class Typeface;

/// The flags of a label's style. They change how a text looks, never the text or the positions in it.
enum class FontStyle { Normal = 0, Bold = 1, UpperCase = 2 };
REFLECT_ENUM(FontStyle, Normal, Bold, UpperCase)

constexpr FontStyle operator|(FontStyle first, FontStyle second) {
    return FontStyle(int(first) | int(second));
}
constexpr bool HasStyle(FontStyle style, FontStyle flag) {
    return int(style) & int(flag);
}

/// An installed typeface, tuned to sit well beside the others of its font. Lengths are in em.
struct FontFace {
    std::string family;
    std::string style = "Regular";
    /// Added on both sides of every stroke.
    float thickening = 0;
    /// Added between characters. Leave it at 0 for scripts whose letters join.
    float tracking = 0;
    float scale = 1;
    /// Lifts the glyphs off the baseline.
    float rise = 0;

    void Check(const Checker& check) const;
    REFLECT(FontFace, void, FIELDS(family, style, thickening, tracking, scale, rise))
};

/// Faces in the order in which they are asked for a character. The first one's capitals set the middle of a line.
class Font final : public Asset {
public:
    /// What a label without a font uses.
    static Ref<Font> Default();

    std::vector<FontFace> faces;
    /// From baseline to baseline, in em.
    float lineHeight = 1.2f;
    /// Whose rules `FontStyle::UpperCase` follows, such as "tr".
    std::string language;

    /// The first face that has all these characters, else the first that has the first of them, else face 0.
    int FaceFor(std::u32string_view characters) const;
    const Typeface& TypefaceOf(int face) const { return *typefaces[face]; }
    float CapitalHeight() const;

    void Check(const Checker& check) const;
    void OnFieldsSet() override;

private:
    std::vector<const Typeface*> typefaces;

    REFLECT(Font, Asset, FIELDS(faces, lineHeight, language))
};

} // namespace topsix
