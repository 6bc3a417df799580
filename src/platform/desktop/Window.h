#pragma once

#include "platform/desktop/Viewport.h"

#include <memory>

struct SDL_Window;

namespace topsix::platform {

/// The game's resizable window, with an OpenGL ES 3.0 context that is current while it lives.
class Window {
public:
    /// Without a size it is a phone that fits the desktop. Throws `StartError`.
    explicit Window(std::optional<Size> size);

    /// In the desktop's units, which the mouse uses, and in pixels, of which a dense screen has more.
    Size Points() const;
    Size Pixels() const;
    /// Shows what has been drawn.
    void Present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace topsix::platform
