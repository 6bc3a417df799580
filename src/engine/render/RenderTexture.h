#pragma once

#include "engine/render/Texture.h"

namespace topsix {

/// A texture that a camera draws into, with a depth buffer; see `Renderer::FramebufferOf`. It is transparent until
/// then, and its colours are premultiplied.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Int2 size, int samples = 4) : Texture(size), samples(samples) {}

    int Samples() const { return samples; }

private:
    int samples;
};

} // namespace topsix
