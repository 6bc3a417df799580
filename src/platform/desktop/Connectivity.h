#pragma once

#include <chrono>

namespace topsix::platform {

/// Whether the machine is on a network, judged by its interfaces alone: nothing is sent. Cheap to ask every frame.
class Connectivity {
public:
    bool IsOnline();

private:
    std::chrono::steady_clock::time_point nextLook;
    bool online = false;
};

} // namespace topsix::platform
