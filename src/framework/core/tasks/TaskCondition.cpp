/*
 * Counts the completions a step still awaits and, once none is left, has the step's stack move the
 * sequence on.
 */
#include "framework/core/tasks/TaskCondition.h"

#include "framework/core/tasks/Task.h"

namespace topsix {

Callback<> TaskCondition::Condition(std::function<void()> first) const {
    if (InProgress())
        ++task.lock()->conditionToValid;
    return Callback<>::Unowned([step = *this, first = std::move(first), called = false]() mutable {
        if (std::exchange(called, true) || !step.InProgress())
            return;
        // Holds the step for the count below, because `first` may destroy the sequence and with it
        // the list of steps.
        const auto task = step.task.lock();
        if (first)
            first();
        --task->conditionToValid;
        step.CheckCondition();
    });
}

void TaskCondition::CheckCondition() const {
    if (!InProgress())
        return;
    const auto step = task.lock();
    step->mayEnd = true;
    // Inside the step's own action this returns at once, and the loop already in `Advance` sees
    // the finished step afterwards.
    step->stack.lock()->Advance();
}

bool TaskCondition::InProgress() const {
    const auto step = task.lock();
    const auto stack = step ? step->stack.lock() : nullptr;
    return stack && stack->IsRunning() && step->inProgress;
}

} // namespace topsix
