#pragma once

#include "engine/core/Routine.h"
#include "framework/core/tasks/TaskCondition.h"

#include <vector>

namespace topsix {

class TaskStack;

/// One step of a `TaskSequence`, of any kind: an action, and then a wait for completions or for `isOver`.
struct Task {
    std::function<void(TaskCondition&)> action;
    /// Takes the unscaled seconds since the step began. Only waits have one.
    std::function<bool(double elapsed)> isOver;

    std::weak_ptr<TaskStack> stack;
    TaskCondition condition;
    double startTime = 0;
    long long polledFrame = -1;
    int conditionToValid = 0;
    bool inProgress = false;
    bool mayEnd = false;

    bool IsFinished() const { return mayEnd && conditionToValid == 0; }
};

/// What the copies of a `TaskSequence` share: the steps, and how far they have got.
class TaskStack : public std::enable_shared_from_this<TaskStack> {
public:
    explicit TaskStack(const Tracked* owner) : owner(owner), ownerLifetime(owner) {}

    void Add(Task task);
    void Start();
    void Next();
    void Destroy();
    /// Goes on for as long as steps are finished.
    void Advance();

    bool IsRunning() const { return running && !ownerLifetime.HasEnded(); }

    Callback<> ended;

private:
    void Run();
    bool Tick();
    void Begin(Task& task);
    void Poll(Task& task);
    void EndCurrent();

    const Tracked* owner;
    Lifetime ownerLifetime;
    std::vector<std::shared_ptr<Task>> tasks;
    std::size_t nextTask = 0;
    std::shared_ptr<Task> current;
    /// Polls the waits, and keeps this alive while it runs.
    Routine routine;
    bool started = false;
    bool running = false;
    bool advancing = false;
    bool destroyed = false;
};

} // namespace topsix
