#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <memory>

namespace topsix {

struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
};

/// Packs the sprites' pictures into shared pages, so that they can be drawn together.
class SpriteAtlas {
public:
    /// A very large picture gets a texture of its own.
    TextureRegion Add(const platform::Picture& picture);

private:
    struct Shelf {
        Int2 free;
        int height;
    };

    Shelf& ShelfFor(Int2 size);

    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
};

} // namespace topsix
