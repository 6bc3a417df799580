/*
 * Draws a frame through OpenGL ES by invoking the run's `DrawSteps` and then laying the screen
 * canvases on top. `DrawFrame` has `DrawOnce` do this, and repeats all or part of it when a render
 * texture was shown that had not been shown lately. `Bind` notes what is shown, and `IsShown`
 * tells the steps what is worth drawing. Objects that belong to an owner are kept by owner and
 * type, made on first use and dropped once the owner has ended.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/ui/drawing/CanvasDrawing.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace topsix {
namespace {

struct UploadedTexture {
    UploadedTexture(Int2 size, int channels) : texture(size, channels) {}

    gl::Texture texture;
    // The texture's write number that this copy has caught up with.
    unsigned lastWrite = 0;
};

struct LastShown {
    // Below any real frame, so in frame 1 a texture that was never shown fails `-1 >= 0`, where a
    // 0 would pass.
    long long frameNumber = -1;
};

} // namespace

void Renderer::DrawToWindow(Int2 origin, Int2 size) {
    DrawFrame().CopyToWindow(origin, size);
}

platform::Picture Renderer::DrawToPicture() {
    platform::Picture picture = DrawFrame().Read();
    // A window ignores what blending has left in the alpha channel.
    for (platform::Picture::Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

const gl::Framebuffer& Renderer::DrawFrame() {
    counts = {};
    DrawSteps& steps = PerRun<DrawSteps>();
    steps.incomplete = false;
    const gl::Framebuffer& frame = DrawOnce();
    if (!steps.incomplete)
        return frame;
    // A picture that only the screen's canvases show, coming into view: the cameras' frame is still whole in its
    // samples, so it is enough to draw that picture and lay the canvases on again.
    if (!camerasComplete || !screenUsed || !frame.IsMultisampled())
        return DrawOnce();
    steps.incomplete = false;
    Guarded([&] { steps.pictures.Invoke(*this); });
    DrawCanvases(frame);
    return frame;
}

const gl::Framebuffer& Renderer::DrawOnce() {
    ++frameNumber;
    screenUsed = false;
    std::erase_if(kept, [](const auto& entry) { return entry.second.owner.HasEnded(); });

    Guarded([&] { PerRun<DrawSteps>().cameras.Invoke(*this); });
    // Read before the canvases are drawn, since they can set the same flag: this one tells only
    // what the cameras missed.
    camerasComplete = !PerRun<DrawSteps>().incomplete;
    const gl::Framebuffer& frame = screenUsed ? *screen : AtDisplaySize(plainScreen, 1);
    DrawCanvases(frame);
    return frame;
}

void Renderer::DrawCanvases(const gl::Framebuffer& frame) {
    // Resolving again overwrites the canvases of an earlier pass with the cameras' samples, so
    // they can be laid on a second time without doubling.
    if (screenUsed)
        frame.Resolve();
    else
        frame.Clear(Color::Black());
    frame.BindResolved();
    DrawScreenCanvases(*this);
}

gl::Framebuffer& Renderer::Screen() {
    gl::Framebuffer& framebuffer = AtDisplaySize(screen, samples);
    screenUsed = true;
    return framebuffer;
}

gl::Framebuffer& Renderer::AtDisplaySize(std::unique_ptr<gl::Framebuffer>& framebuffer, int sampleCount) {
    // A display without width or height still gets one pixel, as a framebuffer needs some size.
    const Int2 size = glm::max(Int2(App().Display().width, App().Display().height), 1);
    if (!framebuffer || framebuffer->Size() != size)
        framebuffer = std::make_unique<gl::Framebuffer>(size, sampleCount);
    return *framebuffer;
}

gl::Framebuffer& Renderer::FramebufferOf(const RenderTexture& texture) {
    return KeptFor<gl::Framebuffer>(&texture, texture.Size(), texture.Samples());
}

bool Renderer::IsShown(const RenderTexture& texture) {
    // In frame 7, a texture shown in frame 6 or 7 passes.
    return KeptFor<LastShown>(&texture).frameNumber >= frameNumber - 1;
}

void Renderer::Bind(const Texture& texture, int unit) {
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        // Must come before the line that records this frame, or `IsShown` would be true at once
        // and a missing picture would go unnoticed.
        PerRun<DrawSteps>().incomplete |= !IsShown(*drawn);
        KeptFor<LastShown>(drawn).frameNumber = frameNumber;
        // Looks the slot up directly, because `KeptFor` would make the framebuffer if there were
        // none.
        const auto* framebuffer = static_cast<gl::Framebuffer*>(Slot(drawn, typeid(gl::Framebuffer)).get());
        // Making its framebuffer now would take the drawing away from the one in use.
        if (!framebuffer)
            return Bind(Shared<Texture>(Int2(1), Texture::Format::Rgba), unit);
        return framebuffer->ColorTexture().Bind(unit);
    }
    UploadedTexture& copy = KeptFor<UploadedTexture>(&texture, texture.size, texture.channels);
    if (copy.lastWrite != texture.lastWrite) {
        const auto& rows = texture.rowWrites;
        const auto isNew = [&](unsigned write) { return write > copy.lastWrite; };
        // Finds the first and last row written since the last upload; all rows between them go up
        // in one piece. New writes in rows 2 and 5 give `first` 2 and `end` 6, so four rows.
        const std::ptrdiff_t first = std::find_if(rows.begin(), rows.end(), isNew) - rows.begin();
        const std::ptrdiff_t end = rows.rend() - std::find_if(rows.rbegin(), rows.rend(), isNew);
        if (first < end)
            copy.texture.Write(first, end - first, texture.bytes.data() + first * texture.size.x * texture.channels);
        copy.lastWrite = texture.lastWrite;
    }
    copy.texture.Bind(unit);
}

void Renderer::Draw(const gl::Geometry& geometry, int firstIndex, int indexCount, int instances) {
    geometry.Bind();
    // GL takes the start as a byte offset dressed up as a pointer: index 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    ++counts.drawCalls;
    // Three indices make a triangle, so 36 indices drawn 10 times count as 120.
    counts.triangles += indexCount / 3 * instances;
}

// Returns a reference so that `KeptFor` can fill an empty slot in place. It stays valid while
// other entries are added, since a `std::map` does not move its elements.
std::shared_ptr<void>& Renderer::Slot(const Tracked* owner, std::type_index type) {
    Kept& entry = kept[{owner, type}];
    // A new owner may lie at the address of one that has gone.
    if (const Lifetime lifetime(owner); entry.owner != lifetime)
        entry = {lifetime, nullptr};
    return entry.value;
}

} // namespace topsix
