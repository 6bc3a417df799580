/*
 * Ties a vertex buffer and an index buffer to one vertex array, so that `Bind` alone restores
 * everything a draw call needs.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace topsix::gl {

Geometry::Geometry(std::size_t vertexSize, const std::vector<Attribute>& attributes, Usage usage)
    : layout(glGenVertexArrays, glDeleteVertexArrays), vertices(glGenBuffers, glDeleteBuffers),
      indices(glGenBuffers, glDeleteBuffers), usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    // The vertex array must be bound first, as it records the index buffer binding and, for each
    // attribute, the vertex buffer bound at that moment.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const auto& [count, offset, kind] = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, kind == Attribute::Kind::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              kind == Attribute::Kind::Fraction, vertexSize, reinterpret_cast<const void*>(offset));
    }
}

void Geometry::SetVertices(std::span<const std::byte> data) {
    // The GL_ARRAY_BUFFER binding is not part of a vertex array, so this leaves the bound layout
    // alone.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, data.size(), data.data(), usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> data) {
    // The index buffer is reached through its vertex array. Without this the data would go to the
    // buffer of whichever layout was bound before.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.size_bytes(), data.data(), usage);
    indexCount = static_cast<int>(data.size());
}

void Geometry::Bind() const {
    glBindVertexArray(layout);
}

} // namespace topsix::gl
