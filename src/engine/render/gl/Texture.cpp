/*
 * Creates a texture with fixed storage and replaces rows in it. Both the constructor and `Write`
 * bind it to unit 0 and leave that unit active, displacing what was bound there.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace topsix::gl {

Texture::Texture(Int2 size, int channels) : name(glGenTextures, glDeleteTextures), size(size), channels(channels) {
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void Texture::Write(int firstRow, int rowCount, const std::uint8_t* bytes) {
    Bind(0);
    // Rows are packed without gaps. At the default alignment of 4, a one-channel row of 5 pixels
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.x, rowCount, channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    bytes);
}

} // namespace topsix::gl
