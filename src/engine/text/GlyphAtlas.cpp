/*
 * `Get` renders a glyph on its first request and stamps its page with the current frame;
 * `EmptyPage` goes by that stamp when it looks for a page to reuse. Pages are held by pointer, so
 * slots and `filling` stay valid as `pages` grows.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"
#include "engine/text/TextCounters.h"

#include <algorithm>
#include <optional>

namespace topsix {

namespace {

/// No page is emptied while there are fewer than this.
constexpr int pagesKept = 2;

} // namespace

/// Filled in rows, from the bottom left.
struct GlyphAtlas::Page {
    explicit Page(int size) : texture(Int2(size), Texture::Format::Gray) {}

    // With `next` at (2040, 0), `top` at 30 and a page of 2048, a 20 by 25 glyph does not fit the
    // row: it goes to (0, 30), `next` becomes (20, 30) and `top` 55.
    std::optional<Int2> Take(Int2 size) {
        if (next.x + size.x > texture.Size().x)
            next = {0, top};
        if (next.y + size.y > texture.Size().y)
            return std::nullopt;
        top = std::max(top, next.y + size.y);
        return std::exchange(next, {next.x + size.x, next.y});
    }

    Texture texture;
    Int2 next{0};
    int top = 0;
    long long lastUsed = 0;
};

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize(pageSize) {}
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Entry GlyphAtlas::Get(const GlyphKey& glyph) {
    auto found = slots.find(glyph);
    if (found == slots.end())
        found = slots.emplace(glyph, Render(glyph)).first;
    if (Page* page = found->second.page)
        page->lastUsed = Time::FrameCount();
    return found->second.entry;
}

GlyphAtlas::Slot GlyphAtlas::Render(const GlyphKey& glyph) {
    ++PerRun<TextCounters>().glyphsRendered;
    const DistanceField field(glyph.typeface->Outline(glyph.id), glyph.scale, glyph.thickening);
    if (field.values.empty())
        return {};
    std::optional<Int2> place = filling ? filling->Take(field.size) : std::nullopt;
    if (!place) {
        filling = &EmptyPage();
        place = filling->Take(field.size);
    }
    filling->texture.Write(place.value(), field.size, field.values);
    // From the middle of the first texel to that of the last, so that no neighbour bleeds in.
    const Vec2 span(field.size - 1);
    const Rect rect{Vec2(field.origin) / DistanceField::texelsPerEm, span / DistanceField::texelsPerEm};
    const Rect uv{(Vec2(*place) + 0.5f) / float(pageSize), span / float(pageSize)};
    return {{&filling->texture, rect, uv}, filling};
}

GlyphAtlas::Page& GlyphAtlas::EmptyPage() {
    const auto oldest = std::ranges::min_element(pages, {}, &Page::lastUsed);
    // The count is tested first: with no pages yet, `oldest` points at nothing.
    if (PageCount() < pagesKept || (*oldest)->lastUsed == Time::FrameCount())
        return *pages.emplace_back(std::make_unique<Page>(pageSize));
    Page& page = **oldest;
    // These entries refer to texels about to be overwritten. Their glyphs are rendered anew when
    // next requested.
    std::erase_if(slots, [&](const auto& slot) { return slot.second.page == &page; });
    page.next = Int2(0);
    page.top = 0;
    return page;
}

} // namespace topsix
