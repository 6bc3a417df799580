#pragma once

#include <chrono>

namespace topsix::platform {

/// Holds a loop to so many rounds a second. A late frame is not made up for.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float WaitForFrame(int framesPerSecond = 60);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace topsix::platform
