#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Name.h"

#include <cstdint>

namespace topsix::gl {

/// A smoothly filtered texture of one or four bytes a pixel, clamped at its edges.
class Texture {
public:
    Texture(Int2 size, int channels);

    unsigned Id() const { return name; }
    Int2 Size() const { return size; }
    void Bind(int unit) const;
    /// Replaces whole rows.
    void Write(int firstRow, int rowCount, const std::uint8_t* bytes);

private:
    Name name;
    Int2 size;
    int channels;
};

} // namespace topsix::gl
