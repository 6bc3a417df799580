#pragma once

#include "framework/core/tasks/TaskCondition.h"

namespace topsix {

class TaskStack;

/// Steps that run one after another. Plain ones follow each other within the frame; waits count unscaled time.
///
///     TaskSequence(this)
///         .AddTaskCondition([this](TaskCondition step) { menu->Show(step.Condition()); })
///         .AddWait(0.25f)
///         .AddTask([this] { Begin(); })
///         .Start();
///
/// A running sequence keeps itself alive and ends with its owner, so steps may capture `this`; a flow that outlives
/// what started it needs an owner that survives. Keep a copy only to add to it or to `Destroy` it: copies refer to the
/// same steps. An exception from a step reaches whoever started or resumed the sequence, which then stays where it is.
class TaskSequence {
public:
    /// No sequence yet: `Destroy` does nothing, and adding or starting throws.
    TaskSequence() = default;
    explicit TaskSequence(const Tracked* owner);

    // A step added after the sequence has run out starts at once.
    TaskSequence& AddTask(std::function<void()> task);
    /// Calls the callback's listeners, if it has any.
    template <std::same_as<Callback<>> C>
    TaskSequence& AddTask(C callback) {
        return AddTask([callback] { callback.Invoke(); });
    }
    TaskSequence& AddTaskCondition(std::function<void(TaskCondition&)> task);
    // Waits are tested when they begin and then once a frame.
    TaskSequence& AddWait(float duration);
    TaskSequence& AddWaitCondition(std::function<bool()> isValid);
    TaskSequence& AddWaitConditionMaxTime(float maxDuration, std::function<bool()> isValid);

    /// A second call does nothing.
    TaskSequence& Start();
    /// Gives up the step under way and goes on with the next.
    void Next();
    /// Stops it for good, without raising `Ended`.
    void Destroy();

    /// Started, and neither run out, destroyed nor left by its owner.
    bool IsRunning() const;
    /// Raised each time the sequence runs past its last step.
    Callback<>& Ended();

private:
    std::shared_ptr<TaskStack> Stack() const;

    std::shared_ptr<TaskStack> stack;
};

} // namespace topsix
