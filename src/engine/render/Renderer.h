#pragma once

#include "engine/core/Callback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Geometry.h"

#include <map>
#include <typeindex>

namespace topsix {

class Renderer;

/// What a frame is made of: `PerRun<DrawSteps>()`. A step sets all the GL state that it relies on.
struct DrawSteps {
    /// Draws into `Renderer::Screen`, clearing it first, and into render textures. When nobody asks for the screen,
    /// the canvases lie on black.
    Callback<Renderer&> cameras;
    /// Draws into render textures only the pictures that were found wanting after `cameras` had run.
    Callback<Renderer&> pictures;
    /// Set on finding that a picture is wanted which the cameras have not drawn. When the screen's canvases found
    /// it, the cameras' picture on the screen is kept, and only `pictures` and the canvases run again; otherwise
    /// the whole frame is drawn once more.
    bool incomplete = false;
};

/// Draws the run as it stands, at the size of its display: first the cameras, then the screen canvases.
///
/// It owns every GL object. Whoever has a context makes one, and ends it before the context; it may outlive a run,
/// and a run may outlive it.
class Renderer {
public:
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// `samples` smooths what the cameras draw on the screen. The canvases smooth their own edges.
    explicit Renderer(int samples = 4) : samples(samples) {}

    /// Draws a frame into that part of the window, in pixels from its bottom left corner. The rest is black.
    void DrawToWindow(Int2 origin, Int2 size);
    platform::Picture DrawToPicture();
    /// Of the last frame, or of this one so far.
    const Counts& GetCounts() const { return counts; }

    // For the steps

    gl::Framebuffer& Screen();
    /// Whoever draws into it resolves it.
    gl::Framebuffer& FramebufferOf(const RenderTexture& texture);
    /// Whether the last frame or this one has shown it, so that it is worth drawing into.
    bool IsShown(const RenderTexture& texture);
    /// Uploads what has changed. Bind unit 0 last, since uploading goes through it.
    void Bind(const Texture& texture, int unit);
    /// Draws triangles with the program in use, and counts them.
    void Draw(const gl::Geometry& geometry) { Draw(geometry, 0, geometry.IndexCount()); }
    void Draw(const gl::Geometry& geometry, int firstIndex, int indexCount, int instances = 1);

    /// This renderer's one `T`, made from the arguments on first use: the place for programs and scratch buffers.
    template <class T, class... Args>
    T& Shared(Args&&... args) {
        return KeptFor<T>(nullptr, std::forward<Args>(args)...);
    }
    /// Its one `T` for that owner, dropped after the owner has gone: the place for a mesh's buffers.
    template <class T, class... Args>
    T& KeptFor(const Tracked* owner, Args&&... args) {
        std::shared_ptr<void>& value = Slot(owner, typeid(T));
        if (!value)
            value = std::make_shared<T>(std::forward<Args>(args)...);
        return *static_cast<T*>(value.get());
    }

private:
    struct Kept {
        Lifetime owner;
        std::shared_ptr<void> value;
    };

    std::shared_ptr<void>& Slot(const Tracked* owner, std::type_index type);
    const gl::Framebuffer& DrawFrame();
    const gl::Framebuffer& DrawOnce();
    void DrawCanvases(const gl::Framebuffer& frame);
    gl::Framebuffer& AtDisplaySize(std::unique_ptr<gl::Framebuffer>& framebuffer, int samples);

    int samples;
    Counts counts;
    long long frameNumber = 0;
    /// Whether the cameras of this frame found every picture they showed.
    bool camerasComplete = true;
    /// The second serves frames without a camera, which have nothing to resolve.
    std::unique_ptr<gl::Framebuffer> screen, plainScreen;
    bool screenUsed = false;
    std::map<std::pair<const Tracked*, std::type_index>, Kept> kept;
};

} // namespace topsix
