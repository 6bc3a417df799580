/*
 * Validates a font, resolves its faces and chooses among them. `typefaces` runs parallel to
 * `faces`, so one index serves both; `OnFieldsSet` must have filled it before any lookup.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Checker.h"
#include "engine/text/Typeface.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace topsix {

void FontFace::Check(const Checker& check) const {
    check.That(Typeface::Find(family, style) != nullptr, family,
               "an installed font, but \"" + family + " " + style + "\" is missing (see packages.txt)");
    check.Between(thickening, 0, 0.1);
    check.Between(tracking, -0.2, 1);
    check.Between(scale, 0.5, 2);
}

Ref<Font> Font::Default() {
    return Assets::Load<Font>("fonts/default");
}

void Font::Check(const Checker& check) const {
    check.NotEmpty(faces);
    check.Positive(lineHeight);
}

void Font::OnFieldsSet() {
    typefaces.clear();
    for (const FontFace& face : faces)
        typefaces.push_back(Typeface::Find(face.family, face.style));
}

int Font::FaceFor(std::u32string_view characters) const {
    const auto found = std::ranges::find_if(typefaces, [&](const Typeface* typeface) {
        return std::ranges::all_of(characters, [&](char32_t character) {
            // Ignorable characters, such as joiners, need no glyph and must not rule out a face.
            return typeface->Has(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        });
    });
    if (found != typefaces.end())
        return found - typefaces.begin();
    // If no face has both a letter and its accent, the letter alone decides. A single character
    // that no face has ends the recursion at 0.
    return characters.size() > 1 ? FaceFor(characters.substr(0, 1)) : 0;
}

float Font::CapitalHeight() const {
    return typefaces.front()->CapitalHeight() * faces.front().scale;
}

} // namespace topsix
