/*
 * Collects calls posted from other threads and runs them in the frame's input phase.
 */
#include "services/vendors/local/MainThreadQueue.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"

namespace topsix {

void MainThreadQueue::Inbox::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

MainThreadQueue::MainThreadQueue() {
    App().On(FramePhase::Input).Add({this, [this] { RunPosted(); }});
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> taken;
    {
        const std::lock_guard lock(inbox->mutex);
        // Taken out under the lock but run without it, so a call may itself post; that one waits
        // for the next round.
        taken.swap(inbox->calls);
    }
    for (std::function<void()>& call : taken)
        Guarded(call);
}

} // namespace topsix
