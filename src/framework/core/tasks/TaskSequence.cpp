/*
 * Turns each kind of step into a `Task` on the shared `TaskStack`: an action step fills `action`,
 * a wait fills `isOver`. The remaining calls pass straight to that stack, so every copy of a
 * sequence steers the same run.
 */
#include "framework/core/tasks/TaskSequence.h"

#include "framework/core/tasks/Task.h"

#include <limits>

namespace topsix {

TaskSequence::TaskSequence(const Tracked* owner) : stack(std::make_shared<TaskStack>(owner)) {}

TaskSequence& TaskSequence::AddTask(std::function<void()> task) {
    return AddTaskCondition([task = std::move(task)](TaskCondition& step) {
        task();
        // Lets the step end; without it the sequence would stay on this step after the action has
        // returned.
        step.CheckCondition();
    });
}

TaskSequence& TaskSequence::AddTaskCondition(std::function<void(TaskCondition&)> task) {
    Stack()->Add({.action = std::move(task)});
    return *this;
}

TaskSequence& TaskSequence::AddWait(float duration) {
    // The predicate never holds, so time alone ends the wait.
    return AddWaitConditionMaxTime(duration, [] { return false; });
}

TaskSequence& TaskSequence::AddWaitCondition(std::function<bool()> isValid) {
    // No elapsed time reaches infinity, so the predicate alone ends the wait.
    return AddWaitConditionMaxTime(std::numeric_limits<float>::infinity(), std::move(isValid));
}

TaskSequence& TaskSequence::AddWaitConditionMaxTime(float maxDuration, std::function<bool()> isValid) {
    Stack()->Add({.isOver = [maxDuration, isValid = std::move(isValid)](double elapsed) {
        // The predicate is asked even when the time is up. With a duration of 0 the wait ends at
        // its first test, as it begins.
        return isValid() || elapsed >= maxDuration;
    }});
    return *this;
}

TaskSequence& TaskSequence::Start() {
    Stack()->Start();
    return *this;
}

void TaskSequence::Next() {
    Stack()->Next();
}

void TaskSequence::Destroy() {
    if (stack)
        Stack()->Destroy();
}

bool TaskSequence::IsRunning() const {
    return stack && stack->IsRunning();
}

Callback<>& TaskSequence::Ended() {
    return Stack()->ended;
}

// By value, because a step may assign another sequence to this one.
std::shared_ptr<TaskStack> TaskSequence::Stack() const {
    if (!stack)
        throw std::logic_error("a TaskSequence needs an owner: make it with TaskSequence(this)");
    return stack;
}

} // namespace topsix
