#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace topsix {

namespace platform {
struct Picture;
}

/// Pixels to draw with. It needs no GL context: a `Renderer` keeps its own copy, and brings that up to date with the
/// rows that were written since. Row 0 is the bottom one, at v = 0.
class Texture : public Tracked {
public:
    /// The value is the number of bytes a pixel. `Rgba` is premultiplied.
    enum class Format { Gray = 1, Rgba = 4 };

    /// All zero.
    Texture(Int2 size, Format format);
    explicit Texture(const platform::Picture& picture);

    Int2 Size() const { return size; }

    /// Replaces a block of pixels, given row by row from the bottom. Throws `std::out_of_range` unless it fits.
    void Write(Int2 origin, Int2 blockSize, std::span<const std::uint8_t> block);
    /// The same with a picture, which stays upright.
    void Write(Int2 origin, const platform::Picture& picture);

protected:
    /// Without pixels on this side.
    explicit Texture(Int2 size) : size(size) {}

private:
    friend class Renderer;

    Int2 size;
    int channels = 4;
    std::vector<std::uint8_t> bytes;
    /// Writes are numbered from 1; each row has the number of the last one that touched it.
    unsigned lastWrite = 1;
    std::vector<unsigned> rowWrites;
};

} // namespace topsix
