#include "framework/core/tasks/Task.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace topsix {

void TaskStack::Add(Task task) {
    if (destroyed)
        return;
    const auto added = tasks.emplace_back(std::make_shared<Task>(std::move(task)));
    added->stack = weak_from_this();
    added->condition = TaskCondition(added);
    if (started && !running)
        Run();
}

void TaskStack::Start() {
    if (!std::exchange(started, true))
        Run();
}

void TaskStack::Next() {
    EndCurrent();
    Advance();
}

void TaskStack::Destroy() {
    destroyed = true;
    running = false;
    EndCurrent();
    tasks.clear();
}

void TaskStack::Run() {
    if (destroyed || ownerLifetime.HasEnded())
        return;
    running = true;
    if (!routine.IsRunning())
        routine = Routine::Start(owner, [self = shared_from_this()] { return self->Tick(); });
    Advance();
}

bool TaskStack::Tick() {
    if (const auto task = current; task && task->isOver && task->polledFrame != Time::FrameCount()) {
        Guarded([&] {
            Poll(*task);
            Advance();
        });
    }
    return running;
}

void TaskStack::Advance() {
    // A call from inside a step is picked up by the loop below once that step's action has returned.
    if (std::exchange(advancing, true))
        return;
    const auto self = shared_from_this();
    try {
        while (IsRunning() && (!current || current->IsFinished())) {
            EndCurrent();
            if (nextTask < tasks.size()) {
                const auto task = current = tasks[nextTask++];
                Begin(*task);
            } else {
                ended.Invoke();
                running = running && nextTask < tasks.size();
            }
        }
    } catch (...) {
        advancing = false;
        throw;
    }
    advancing = false;
}

void TaskStack::Begin(Task& task) {
    task.inProgress = true;
    task.startTime = Time::UnscaledNow();
    // An action that has run lets go of what it captured, which may be this very sequence.
    if (const auto action = std::exchange(task.action, nullptr))
        action(task.condition);
    else if (task.isOver)
        Poll(task);
}

void TaskStack::Poll(Task& task) {
    task.polledFrame = Time::FrameCount();
    // Taken out for the call, so that a predicate that throws is not asked again.
    auto isOver = std::exchange(task.isOver, nullptr);
    task.mayEnd = isOver(Time::UnscaledNow() - task.startTime);
    if (!task.mayEnd)
        task.isOver = std::move(isOver);
}

void TaskStack::EndCurrent() {
    if (const auto task = std::exchange(current, nullptr))
        task->inProgress = false;
}

} // namespace topsix
