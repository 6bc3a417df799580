#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

struct hb_font_t;

namespace topsix {

/// One font file of the system, read when a glyph of it is first wanted. Lengths are in em, y up.
class Typeface {
public:
    /// A character to shape, and a number that comes back with its glyphs.
    struct Character {
        char32_t code;
        int cluster;
    };
    struct Glyph {
        int id;
        int cluster;
        Vec2 offset;
        float advance;
    };
    struct Shaping {
        bool rightToLeft = false;
        /// Off for tracked text, whose letters must stay apart.
        bool optionalLigatures = true;
    };
    /// A closed line through these points.
    using Contour = std::vector<Vec2>;

    /// The run's one typeface of that name; null when it is not installed.
    static const Typeface* Find(const std::string& family, const std::string& style);

    bool Has(char32_t character) const;
    /// The glyphs from left to right.
    std::vector<Glyph> Shape(std::span<const Character> characters, Shaping shaping) const;
    /// Contours may overlap; the glyph is wherever they wind around.
    std::vector<Contour> Outline(int glyph) const;
    float CapitalHeight() const;

private:
    Typeface(std::string path, int index) : path(std::move(path)), index(index) {}
    static std::unique_ptr<Typeface> Locate(const std::string& family, const std::string& style);
    hb_font_t* Loaded() const;

    std::string path;
    int index;
    mutable std::string bytes;
    mutable std::shared_ptr<hb_font_t> font;
};

} // namespace topsix
