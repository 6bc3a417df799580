/*
 * Sleeps from one due time to the next and measures the time that really passed.
 */
#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace topsix::platform {

float FramePacer::WaitForFrame(int framesPerSecond) {
    const std::chrono::nanoseconds period(1'000'000'000 / std::max(framesPerSecond, 1));
    // A due time already past becomes now, so no burst of short frames follows.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

} // namespace topsix::platform
