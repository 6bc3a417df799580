/*
 * Draws into a texture, through multisampled buffers where the device allows more than one sample.
 * `Clear` and `Bind` aim at the buffers that take the drawing, and `Resolve` then averages them
 * into the texture. `CopyToWindow` and `Read` look at the texture alone, so with multisampling
 * they show what the last `Resolve` left there. The methods change the context's framebuffer
 * bindings and do not restore them.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace topsix::gl {
namespace {

Name BindNewFramebuffer() {
    Name framebuffer(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// Works on whichever framebuffer is bound at the time, so callers bind theirs first.
Name AttachBuffer(GLenum attachment, GLenum format, Int2 size, int samples) {
    Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// The scissor test and the depth mask both limit glClear, so state left by earlier drawing must be
// reset for the whole buffer to be cleared.
void ClearBound(Color color, GLbitfield buffers) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

} // namespace

Framebuffer::Framebuffer(Int2 size, int samples) : color(size, 4), resolved(BindNewFramebuffer()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    // This has to happen while the texture's own framebuffer is bound, since the `Clear` at the
    // end reaches only the multisampled one if there is one.
    ClearBound(Color::Clear(), GL_COLOR_BUFFER_BIT);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::min(samples, mostSamples);
    if (samples > 1) {
        multisampled = BindNewFramebuffer();
        colorSamples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Depth joins the framebuffer bound last, the one that is drawn into. Its sample count must
    // equal the colour's or the framebuffer is incomplete; 0 asks for plain storage.
    depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? samples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the device cannot draw into a picture of " + std::to_string(size.x) + " x " +
                                 std::to_string(size.y));
    Clear(Color::Clear());
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled : resolved);
    glViewport(0, 0, Size().x, Size().y);
}

void Framebuffer::Clear(Color background) const {
    Bind();
    ClearBound(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Framebuffer::Resolve() const {
    if (!multisampled)
        return;
    // The scissor test would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glViewport(0, 0, Size().x, Size().y);
}

void Framebuffer::CopyToWindow(Int2 origin, Int2 size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearBound(Color::Black(), GL_COLOR_BUFFER_BIT);
    // Binding GL_FRAMEBUFFER set both the read and the draw target to the window, so the read side
    // is redirected only after that.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, Size().x, Size().y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == Size() ? GL_NEAREST : GL_LINEAR);
}

platform::Picture Framebuffer::Read() const {
    platform::Picture picture(Size().x, Size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL delivers the bottom row first, so rows trade places around the middle. With a height
    // of 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int row = 0; row < picture.height / 2; ++row)
        std::swap_ranges(&picture.At(0, row), &picture.At(0, row + 1), &picture.At(0, picture.height - 1 - row));
    return picture;
}

} // namespace topsix::gl
