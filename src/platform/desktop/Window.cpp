/*
 * Brings up SDL video, a window and its OpenGL ES context in that order, and takes them down in
 * reverse through the order of the members. Driver choice and hints come before `SDL_Init`, and
 * the context attributes before the window is created, because SDL reads them at those moments. A
 * failure at any of these steps becomes a `StartError`.
 */
#include "platform/desktop/Window.h"

#include "platform/Host.h"
#include "platform/desktop/StartError.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace topsix::platform {
namespace {

/// Leaves room for the title bar.
constexpr float shareOfDesktop = 0.9f;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left alone, SDL would fall back to a driver that shows nothing.
void ChooseVideoDriver() {
    // A driver named by the user is left to SDL.
    if (IsSet("SDL_VIDEODRIVER"))
        return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw StartError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries a list from left to right, so with both present X11 goes first and Wayland is the
    // fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

Size SizeThatFits() {
    const Display phone;
    int height = phone.height;
    // A usable height of 1000 allows at most 900; where the query fails the phone's own height
    // stands.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        height = std::min(height, static_cast<int>(desktop.h * shareOfDesktop));
    // Multiplied before dividing, since the quotient of the two sides alone would be cut to a
    // whole number.
    return {height * phone.width / phone.height, height};
}

SDL_Window* Open(Size size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow("Top Six", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_APP_NAME, "Top Six");
    // Otherwise SDL would also report touches as mouse events, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT`, which `EventTranslator`
    // handles and frees.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // From here on SDL turns SIGINT and SIGTERM into a quit event.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw StartError(fmt::format("cannot open the display: {}", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<Size> size)
    : window(Open(size.value_or(SizeThatFits())), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Covers a failed window as well: the context is then never asked for and stays null.
    if (!context)
        throw StartError(fmt::format("cannot draw with OpenGL ES 3.0: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), Size::smallestSide, Size::smallestSide);
    // Needs the context to be current, which creating it has done. Where the driver supports it,
    // `Present` then waits for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
}

Size Window::Points() const {
    Size size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

Size Window::Pixels() const {
    Size size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace topsix::platform
