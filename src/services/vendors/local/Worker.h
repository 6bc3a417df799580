#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace topsix {

/// One thread that runs jobs in the order in which they were given. Ending it runs the jobs that wait, then joins.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// May be called from any thread. A job that throws is logged.
    void Post(std::function<void()> job);
    /// Waits until every job given so far has run. For tests and for the end of a run.
    void Drain();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

} // namespace topsix
