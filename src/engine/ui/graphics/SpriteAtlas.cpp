/*
 * Places pictures side by side on shelves, which are stacked up one page. When a new shelf does
 * not fit, a new page is begun and the old one gets no more pictures.
 */
#include "engine/ui/graphics/SpriteAtlas.h"

#include "platform/Picture.h"

namespace topsix {
namespace {

constexpr int pageSize = 2048;
constexpr int largestShared = 512;
/// Keeps filtering from reaching a neighbour.
constexpr int gap = 2;

} // namespace

TextureRegion SpriteAtlas::Add(const platform::Picture& picture) {
    const Int2 size(picture.width, picture.height);
    if (std::max(size.x, size.y) > largestShared)
        return {std::make_shared<Texture>(picture)};
    // The gap is part of the space taken but not of the `uv` returned.
    Shelf& shelf = ShelfFor(size + gap);
    const Int2 origin = shelf.free;
    shelf.free.x += size.x + gap;
    page->Write(origin, picture);
    return {page, {Vec2(origin) / float{pageSize}, Vec2(size) / float{pageSize}}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(Int2 size) {
    for (Shelf& shelf : shelves)
        if (size.y <= shelf.height && size.y * 3 >= shelf.height * 2 && shelf.free.x + size.x <= pageSize)
            return shelf;
    int bottom = shelves.empty() ? 0 : shelves.back().free.y + shelves.back().height;
    if (!page || bottom + size.y > pageSize) {
        // The old page lives on through the regions that share it.
        page = std::make_shared<Texture>(Int2(pageSize), Texture::Format::Rgba);
        shelves.clear();
        bottom = 0;
    }
    return shelves.emplace_back(Shelf{{0, bottom}, size.y});
}

} // namespace topsix
