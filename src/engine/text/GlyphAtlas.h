#pragma once

#include "engine/core/Rect.h"
#include "engine/text/GlyphKey.h"

#include <map>
#include <memory>
#include <vector>

namespace topsix {

class Texture;

/// The distance fields of the glyphs that have been drawn, packed into textures.
///
/// When its pages are full it empties the one that has gone unused the longest. It never touches a page that the
/// present frame has drawn from, and adds a page instead.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph that shows nothing.
        const Texture* texture = nullptr;
        /// In em, from the glyph's origin.
        Rect rect;
        Rect uv;
    };

    explicit GlyphAtlas(int pageSize = 2048);
    ~GlyphAtlas();

    /// Renders the glyph if need be. The entry is good for this frame.
    Entry Get(const GlyphKey& glyph);
    int PageCount() const { return pages.size(); }

private:
    struct Page;
    struct Slot {
        Entry entry;
        Page* page = nullptr;
    };

    Slot Render(const GlyphKey& glyph);
    Page& EmptyPage();

    int pageSize;
    std::vector<std::unique_ptr<Page>> pages;
    Page* filling = nullptr;
    std::map<GlyphKey, Slot> slots;
};

} // namespace topsix
