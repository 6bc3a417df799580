#pragma once

#include "engine/render/gl/Name.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace topsix::gl {

/// One input of a vertex shader.
struct Attribute {
    /// All reach the shader as floats: `Fraction` is a byte read as 0 to 1, and `Byte` one read as 0 to 255.
    enum class Kind { Float, Fraction, Byte };

    int count;
    std::size_t offset;
    Kind kind = Kind::Float;
};

/// A vertex buffer, an index buffer of triangles, and their layout. `Renderer::Draw` draws it.
class Geometry {
public:
    enum class Usage { Static, EveryFrame };

    /// The attributes take the locations 0, 1, 2 and so on.
    Geometry(std::size_t vertexSize, const std::vector<Attribute>& attributes, Usage usage = Usage::Static);

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& data) {
        SetVertices(std::as_bytes(std::span(data)));
    }
    void SetVertices(std::span<const std::byte> data);
    void SetIndices(std::span<const std::uint32_t> data);

    int IndexCount() const { return indexCount; }
    void Bind() const;

private:
    Name layout, vertices, indices;
    unsigned usage;
    int indexCount = 0;
};

} // namespace topsix::gl
