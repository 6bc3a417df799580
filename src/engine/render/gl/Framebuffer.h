#pragma once

#include "engine/core/Color.h"
#include "engine/render/gl/Texture.h"
#include "platform/Picture.h"

namespace topsix::gl {

/// A colour texture to draw into, with a depth buffer. It starts transparent.
///
/// With more than one sample, drawing goes to buffers of its own and reaches the texture in `Resolve`.
class Framebuffer {
public:
    /// Takes fewer samples where the device has no more.
    Framebuffer(Int2 size, int samples);

    Int2 Size() const { return color.Size(); }
    const Texture& ColorTexture() const { return color; }

    /// Sends drawing here, over the whole size.
    void Bind() const;
    /// Binds it and clears colour and depth. The colour is stored premultiplied.
    void Clear(Color background) const;
    void Resolve() const;
    /// Whether the cameras' drawing stays apart from the texture until `Resolve`.
    bool IsMultisampled() const { return multisampled != 0; }
    /// Sends drawing straight to the texture, for what goes on top of the resolved picture and needs no depth.
    void BindResolved() const;

    /// Copies the texture into the window, which is black around it.
    void CopyToWindow(Int2 origin, Int2 size) const;
    /// The texture's pixels as they are stored.
    platform::Picture Read() const;

private:
    Texture color;
    Name resolved, multisampled, colorSamples, depth;
};

} // namespace topsix::gl
