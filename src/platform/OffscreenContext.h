#pragma once

namespace topsix::platform {

/// An OpenGL ES 3.0 context that needs no window and no display server. It is current on the thread that made it for
/// as long as it lives, and draws into framebuffer objects only.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the machine has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

} // namespace topsix::platform
