/*
 * Keeps pixels in main memory and stamps every row with the number of the write that last changed
 * it. A picture is first turned into a premultiplied block with its bottom row first. That block
 * then passes the same check and copy as any other.
 */
#include "engine/render/Texture.h"

#include "platform/Picture.h"

#include <algorithm>

namespace topsix {

Texture::Texture(Int2 size, Format format)
    : size(size), channels(static_cast<int>(format)), bytes(static_cast<std::size_t>(size.x) * size.y * channels),
      rowWrites(size.y, lastWrite) {}

Texture::Texture(const platform::Picture& picture) : Texture({picture.width, picture.height}, Format::Rgba) {
    Write({0, 0}, picture);
}

void Texture::Write(Int2 origin, Int2 blockSize, std::span<const std::uint8_t> block) {
    const std::size_t rowLength = static_cast<std::size_t>(blockSize.x) * channels;
    const Int2 end = origin + blockSize;
    // A texture made without pixels refuses even an empty block. The size test also turns away a
    // picture's four-byte pixels when the texture is `Gray`.
    if (bytes.empty() || origin.x < 0 || origin.y < 0 || end.x > size.x || end.y > size.y ||
        block.size() != rowLength * blockSize.y)
        throw std::out_of_range("the block does not fit the texture");
    ++lastWrite;
    for (int row = origin.y; row < end.y; ++row) {
        std::copy_n(block.begin() + (row - origin.y) * rowLength, rowLength,
                    bytes.begin() + (static_cast<std::size_t>(row) * size.x + origin.x) * channels);
        rowWrites[row] = lastWrite;
    }
}

void Texture::Write(Int2 origin, const platform::Picture& picture) {
    std::vector<std::uint8_t> block;
    block.reserve(picture.pixels.size() * 4);
    for (int row = picture.height - 1; row >= 0; --row) {
        for (int x = 0; x < picture.width; ++x) {
            const auto [r, g, b, a] = picture.At(x, row);
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            // The 255 in fourth place comes out as alpha itself.
            for (const int channel : {int{r}, int{g}, int{b}, 255})
                block.push_back((channel * a + 127) / 255);
        }
    }
    Write(origin, {picture.width, picture.height}, block);
}

} // namespace topsix
