#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/graphics/SpriteAtlas.h"

#include <map>

namespace topsix {

/// A picture for an `Image`. In an asset: the path of an SVG file, such as `icons/coin`. It is drawn anew for each
/// size at which it is shown, so that it is crisp at all of them.
class Sprite : public Asset {
public:
    static Ref<Sprite> LoadFile(const std::string& path);
    /// The whole of a texture, such as one that a camera draws into.
    static Ref<Sprite> Of(Ref<Texture> texture);

    /// Its own size, in UI units.
    Vec2 Size() const { return size; }
    /// Where to find it with at least so many pixels along its longer side.
    virtual const TextureRegion& RegionFor(float pixels);

protected:
    /// The picture with so many pixels along its longer side.
    virtual platform::Picture PictureFor(int side) const;

    Vec2 size{1};

private:
    std::string svg;
    /// By the length of the longer side. A sprite of a texture has one for all sizes, at 0.
    std::map<int, TextureRegion> regions;

    REFLECT(Sprite, Asset)
};

} // namespace topsix
