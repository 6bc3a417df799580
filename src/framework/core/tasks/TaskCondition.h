#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <memory>

namespace topsix {

struct Task;

/// A step of a `TaskSequence` that waits to be called back. Capture it by value to use it after its action has
/// returned; once the step is over, for whatever reason, it and its completions do nothing.
///
/// A step never ends before its action has returned, so a completion that is called at once does not cut off the
/// ones taken after it.
class TaskCondition {
public:
    TaskCondition() = default;
    explicit TaskCondition(std::weak_ptr<Task> task) : task(std::move(task)) {}

    /// A new completion. The step ends when all of them have been called; each counts once, and runs `first` then.
    Callback<> Condition(std::function<void()> first = {}) const;
    /// Ends the step unless a completion is still awaited.
    void CheckCondition() const;
    bool InProgress() const;

private:
    std::weak_ptr<Task> task;
};

} // namespace topsix
