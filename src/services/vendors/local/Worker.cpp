/*
 * Runs queued jobs one by one on a single thread. One mutex guards the queue and both flags, and
 * one condition variable wakes the thread for work and Drain for completion.
 */
#include "services/vendors/local/Worker.h"

#include "platform/Log.h"

#include <exception>

namespace topsix {

Worker::Worker() : thread([this] { Run(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

void Worker::Drain() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Stopping alone does not end the loop: jobs still queued run first.
        if (jobs.empty())
            return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Keeps Drain waiting while the last job runs, when the queue is already empty.
        busy = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("A background job failed: {}", error.what());
        }
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

} // namespace topsix
