#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace topsix {

/// Brings results of other threads back to the main thread, where they run early in the next frame. One per run:
/// `PerRun<MainThreadQueue>()`, reached first from the main thread.
class MainThreadQueue : public Tracked {
public:
    /// What other threads hold: it outlives the run, and what is posted after the run's end is dropped.
    class Inbox {
    public:
        void Post(std::function<void()> call);

    private:
        friend class MainThreadQueue;
        std::mutex mutex;
        std::vector<std::function<void()>> calls;
    };

    MainThreadQueue();

    const std::shared_ptr<Inbox>& GetInbox() const { return inbox; }
    /// Runs what has come so far. The frame does this by itself.
    void RunPosted();

private:
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

} // namespace topsix
