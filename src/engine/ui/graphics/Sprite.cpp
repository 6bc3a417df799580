#include "engine/ui/graphics/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "platform/Picture.h"

#include <cmath>

namespace topsix {
namespace {

constexpr float smallest = 16, largest = 2048;
/// Finer steps blur less, and cost more room while a sprite grows through them.
constexpr float sizesPerDoubling = 3;

} // namespace

Ref<Sprite> Sprite::LoadFile(const std::string& path) {
    const std::string file = path + ".svg";
    std::optional<std::string> svg = App().Host().AssetFiles().Read(file);
    // A picture that the game draws itself, such as a portrait, is written in YAML. Named by its path, it is one
    // sprite for all that show it, and drawn once.
    if (!svg && Assets::Exists(path))
        return std::static_pointer_cast<Sprite>(
            Assets::Load(Assets::ReadExpanded(path), {WantedType::Of<Sprite>(), nullptr}));
    if (!svg)
        throw DataError("there is no picture " + file);
    const auto sprite = std::make_shared<Sprite>();
    sprite->svg = std::move(*svg);
    try {
        const platform::Picture picture = platform::Picture::FromSvg(sprite->svg);
        sprite->size = Vec2(picture.width, picture.height);
    } catch (const std::runtime_error& error) {
        throw DataError(file + ": " + error.what());
    }
    return sprite;
}

Ref<Sprite> Sprite::Of(Ref<Texture> texture) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->size = texture->Size();
    sprite->regions[0] = {std::move(texture)};
    return sprite;
}

const TextureRegion& Sprite::RegionFor(float pixels) {
    if (regions.contains(0))
        return regions[0];
    const float step = std::ceil(std::log2(Clamp(pixels, smallest, largest)) * sizesPerDoubling - 0.01f);
    const int side = RoundToInt(std::exp2(step / sizesPerDoubling));
    TextureRegion& region = regions[side];
    if (!region.texture)
        region = PerRun<SpriteAtlas>().Add(PictureFor(side));
    return region;
}

platform::Picture Sprite::PictureFor(int side) const {
    return platform::Picture::FromSvg(svg, side, side);
}

} // namespace topsix
