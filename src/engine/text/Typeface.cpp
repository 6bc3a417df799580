/*
 * Finds an installed font through fontconfig, and shapes text and draws outlines with HarfBuzz.
 * `Find` keeps one `Typeface` for each family and style in a map of the run, and `Locate` notes
 * just the file and the face index. The file is read by `Loaded`, through which the queries pass,
 * so any of them may throw `FileError` if it cannot be read. HarfBuzz answers in whole units,
 * which are divided by `unitsPerEm` on the way out.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Application.h"
#include "platform/Files.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace topsix {

namespace {

// The scale that `Loaded` gives the font, so HarfBuzz's whole numbers are steps of 1/16384 em: an
// advance of 8192 is 0.5 em.
constexpr int unitsPerEm = 1 << 14;
/// How far, in em, the straight pieces of an outline may stray from its curves.
constexpr float flatness = 0.0005f;

using Contours = std::vector<Typeface::Contour>;

// An entry may hold null: `Find` adds it before it searches, and a name that was not found is
// searched for again next time.
struct Typefaces : std::map<std::pair<std::string, std::string>, std::unique_ptr<Typeface>> {};

// Ties a C handle to the function that releases it, so early returns and exceptions release it
// too.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* pointer, void (*release)(T*)) {
    return {pointer, release};
}

Vec2 InEm(float x, float y) {
    return Vec2(x, y) / float(unitsPerEm);
}

// Needs a contour to be there. HarfBuzz sends a move before the lines and curves of a contour, and
// `MoveTo` adds it.
Typeface::Contour& Open(void* contours) {
    return static_cast<Contours*>(contours)->back();
}

void AddCurve(Typeface::Contour& contour, Vec2 b, Vec2 c, Vec2 d) {
    // A copy, because `push_back` below may move the points elsewhere.
    const Vec2 a = contour.back();
    // Six times this bounds the curve's second derivative. A chord over 1/n of the curve then
    // strays at most 0.75 * bend / n², which is solved for n below. A bend of 0.06 gives the root
    // of 90, about 9.5, and so 10 pieces; a straight curve gets 1.
    const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
    const int pieces = 1 + int(std::sqrt(0.75f * bend / flatness));
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = float(piece) / pieces, s = 1 - t;
        contour.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
}

void MoveTo(hb_draw_funcs_t*, void* contours, hb_draw_state_t*, float x, float y, void*) {
    static_cast<Contours*>(contours)->push_back({InEm(x, y)});
}

void LineTo(hb_draw_funcs_t*, void* contours, hb_draw_state_t*, float x, float y, void*) {
    Open(contours).push_back(InEm(x, y));
}

/// Quadratic curves arrive here too.
void CurveTo(hb_draw_funcs_t*, void* contours, hb_draw_state_t*, float bx, float by, float cx, float cy, float dx,
             float dy, void*) {
    AddCurve(Open(contours), InEm(bx, by), InEm(cx, cy), InEm(dx, dy));
}

} // namespace

const Typeface* Typeface::Find(const std::string& family, const std::string& style) {
    // A reference into the map, so that the assignment below fills the entry itself.
    auto& typeface = PerRun<Typefaces>()[{family, style}];
    if (!typeface)
        typeface = Locate(family, style);
    return typeface.get();
}

std::unique_ptr<Typeface> Typeface::Locate(const std::string& family, const std::string& style) {
    // The first question loads fontconfig's configuration, which would count as a leak if it were not given back.
    [[maybe_unused]] static const int releasedAtExit = std::atexit(FcFini);
    // Listing, unlike matching, never offers a substitute.
    const auto pattern = Owned(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString,
                                              style.c_str(), nullptr),
                               FcPatternDestroy);
    // The patterns that come back hold these two properties and no others.
    const auto wanted = Owned(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const auto found = Owned(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    // Stays 0, the first face of the file, if the pattern names none.
    int index = 0;
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // `file` points into `found`; the constructor copies it to a string before `found` is
    // released. `std::make_unique` could not reach the private constructor.
    return std::unique_ptr<Typeface>(new Typeface(reinterpret_cast<const char*>(file), index));
}

// Fills the mutable members at the first call. `font` is set only once the face has proved usable,
// so after a failure the next call reads the file again.
hb_font_t* Typeface::Loaded() const {
    if (font)
        return font.get();
    const std::size_t slash = path.rfind('/');
    // Kept in a member because the blob refers to these bytes without copying them: they must stay
    // unchanged for as long as `font` lives. A file that cannot be read becomes an empty one,
    // which the glyph count below catches.
    bytes = platform::Files(path.substr(0, slash)).Read(path.substr(slash + 1)).value_or("");
    const auto blob =
        Owned(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), index), hb_face_destroy);
    // HarfBuzz reports bad data with an empty face, not with null.
    if (hb_face_get_glyph_count(face.get()) == 0)
        throw platform::FileError("cannot read the font " + path);
    // The font holds its own reference to the face, and the face to the blob, so both locals may
    // let go at the end.
    font.reset(hb_font_create(face.get()), hb_font_destroy);
    hb_font_set_scale(font.get(), unitsPerEm, unitsPerEm);
    return font.get();
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Loaded(), character, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::span<const Character> characters, Shaping shaping) const {
    const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
    // `hb_buffer_add` does not mark the content as text, as HarfBuzz's functions for whole strings
    // do, and shaping requires the mark.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (const Character& character : characters)
        hb_buffer_add(buffer.get(), character.code, character.cluster);
    hb_buffer_set_direction(buffer.get(), shaping.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Left unset, the language would be guessed from the environment.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, which it takes from the characters.
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t ligatures{HB_TAG('l', 'i', 'g', 'a'), shaping.optionalLigatures, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
    // Glyphs that merge keep the lowest cluster of their characters: if "f" and "i" come with 0
    // and 1 and the font joins them, one glyph with cluster 0 returns.
    hb_shape(Loaded(), buffer.get(), &ligatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    // After shaping, `codepoint` holds a glyph's index in the font and no longer a character.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({int(infos[i].codepoint), int(infos[i].cluster), InEm(places[i].x_offset, places[i].y_offset),
                          float(places[i].x_advance) / unitsPerEm});
    return glyphs;
}

// HarfBuzz draws the closing line itself, so the last point of a contour repeats its first. A
// glyph without an outline, such as a space, gives an empty list.
std::vector<Typeface::Contour> Typeface::Outline(int glyph) const {
    const auto pen = Owned(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), LineTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), CurveTo, nullptr, nullptr);
    Contours contours;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(Loaded(), glyph, pen.get(), &contours);
#else
    hb_font_get_glyph_shape(Loaded(), glyph, pen.get(), &contours);
#endif
    return contours;
}

float Typeface::CapitalHeight() const {
    hb_position_t height = 0;
    // A font that does not state its capital height gets a substitute figure from HarfBuzz.
    hb_ot_metrics_get_position_with_fallback(Loaded(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return float(height) / unitsPerEm;
}

} // namespace topsix
