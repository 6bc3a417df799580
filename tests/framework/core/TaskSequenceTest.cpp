/*
 * Checks sequences of steps that run in order and may wait for time, for a condition or for
 * completions. Plain steps add a letter to `done`, so the text shows which ran and when, and a
 * waiting step holds back the letters after it. A started sequence goes on without the object that
 * built it, until it is destroyed or its owner is gone.
 */
#include "framework/core/tasks/TaskSequence.h"

#include "engine/core/Time.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

class TaskSequenceTest : public FrameworkTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { done += letter; };
    }
    /// A step that leaves so many completions in `completions`.
    std::function<void(TaskCondition&)> Await(int count) {
        // Steps share the one list, so indexes run on: after Await(2), the completion of a
        // following Await(1) is number 2.
        return [this, count](TaskCondition step) {
            for (int i = 0; i < count; ++i)
                completions.push_back(step.Condition());
        };
    }

    std::string done;
    std::vector<Callback<>> completions;
};

TEST_F(TaskSequenceTest, WhatNeedsNoWaitRunsWithinStartAndALaterStepAtOnce) {
    TaskSequence sequence(this);
    sequence.Ended().Add({this, Note('.')});
    // Waits of zero or less and a condition that is already true take no frame, and an empty
    // callback is passed over.
    sequence.AddTask(Note('a')).AddWait(0).AddWait(-1).AddWaitCondition([] { return true; });
    sequence.AddTask(Callback<>(this, Note('b'))).AddTask(Callback<>());
    EXPECT_EQ(done, "");
    // The second Start changes nothing, or the letters would come twice.
    sequence.Start().Start();
    EXPECT_EQ(done, "ab.");

    Frames(2);
    // A sequence that has ended picks up again when a step is added: c runs at once and the end is
    // raised again, then once more after d.
    sequence.AddTask(Note('c')).AddWait(0.1f).AddTask(Note('d'));
    EXPECT_EQ(done, "ab.c.");
    Wait(0.2f);
    EXPECT_EQ(done, "ab.c.d.");
}

TEST_F(TaskSequenceTest, WaitsCountUnscaledTimeAndAskOnceAFrame) {
    Time::SetScale(0);
    // The condition below is never true, so its maximum time alone ends that wait.
    int asked = 0;
    TaskSequence(this)
        .AddWait(0.09f)
        .AddTask(Note('a'))
        .AddWaitConditionMaxTime(0.04f, [&] { return ++asked < 0; })
        .AddTask(Note('b'))
        .Start();
    // 0.09 s is 5.4 frames, so a comes in the sixth, which also asks the condition for the first
    // time. 0.04 s is 2.4 frames, so b comes three frames later, after four questions in all.
    Frames(5);
    EXPECT_EQ(done, "");
    Frames();
    EXPECT_EQ(done, "a");
    EXPECT_EQ(asked, 1);
    Frames(3);
    EXPECT_EQ(done, "ab");
    EXPECT_EQ(asked, 4);
}

TEST_F(TaskSequenceTest, EachCompletionCountsOnce) {
    TaskSequence(this)
        .AddTaskCondition(Await(2))
        .AddTask(Note('a'))
        .AddTaskCondition(Await(1))
        .AddTask(Note('b'))
        .Start();
    Frames(2);
    // Invoking one completion twice doesn't stand in for the other, which is still awaited.
    completions[1].Invoke();
    completions[1].Invoke();
    EXPECT_EQ(done, "");
    completions[0].Invoke();
    EXPECT_EQ(done, "a");
    // The first step is over, so its completion must not finish the second step.
    completions[0].Invoke();
    EXPECT_EQ(done, "a");
    completions[2].Invoke();
    EXPECT_EQ(done, "ab");
}

TEST_F(TaskSequenceTest, ACompletionCalledAtOnceDoesNotCutOffLaterOnes) {
    TaskSequence(this)
        .AddTaskCondition([this](TaskCondition step) {
            // This one completes before the next is handed out. If that ended the step, c would
            // run ahead of b.
            step.Condition(Note('a')).Invoke();
            completions.push_back(step.Condition(Note('b')));
        })
        .AddTask(Note('c'))
        .Start();
    EXPECT_EQ(done, "a");
    completions[0].Invoke();
    EXPECT_EQ(done, "abc");
}

TEST_F(TaskSequenceTest, AStepWithoutCompletionsStaysUntilItIsCheckedOrSkipped) {
    TaskCondition kept;
    TaskSequence sequence(this);
    sequence.AddTaskCondition([&](TaskCondition step) { kept = step; }).AddTask(Note('a'));
    sequence.AddWait(9).AddTask(Note('b')).Start();
    Wait(1);
    EXPECT_EQ(done, "");
    // The first check ends the step, as it has no completions. The second finds it over and must
    // not cut short the wait of 9 s; Next does that.
    kept.CheckCondition();
    kept.CheckCondition();
    EXPECT_EQ(done, "a");
    sequence.Next();
    EXPECT_EQ(done, "ab");
}

TEST_F(TaskSequenceTest, NothingRunsAfterDestroyOrAfterTheOwner) {
    auto owner = std::make_unique<Tracked>();
    // The use count tells whether the step that captured this was let go: 1 at the end means that
    // no sequence still holds it.
    const auto held = std::make_shared<int>();
    TaskSequence(owner.get()).AddTaskCondition(Await(1)).AddTask(Note('a')).Start();
    TaskSequence(owner.get()).AddWait(0.1f).AddTask([this, held] { done += 'b'; }).Start();
    // The step destroys the owner of its own sequence and of the two above, so none of the three
    // may go on.
    TaskSequence(owner.get()).AddTask([&] { owner.reset(); }).AddTask(Note('c')).Start();

    TaskSequence waiting = TaskSequence(this).AddWait(0.1f).AddTask(Note('d')).Start();
    TaskSequence awaiting = TaskSequence(this).AddTaskCondition(Await(1)).AddTask(Note('e')).Start();
    // Destroy is not an ordinary end, so f must not appear either.
    awaiting.Ended().Add({this, Note('f')});
    waiting.Destroy();
    awaiting.Destroy();
    TaskSequence itself(this);
    // The step empties the variable and destroys the sequence that is running it, so g is dropped.
    itself.AddTask([&] { std::exchange(itself, {}).Destroy(); }).AddTask(Note('g')).Start();

    for (const Callback<>& completion : completions)
        completion.Invoke();
    Wait(1);
    EXPECT_EQ(done, "");
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskSequenceTest, AnExceptionStopsItWhereItIs) {
    const auto fail = []() -> bool { throw std::runtime_error("broken"); };
    // Within Start the exception reaches the caller. In a later frame it is logged instead, and
    // just once, so a broken condition isn't asked again.
    EXPECT_THROW(TaskSequence(this).AddTask(fail).AddTask(Note('a')).Start(), std::runtime_error);
    TaskSequence(this).AddWait(0.1f).AddWaitConditionMaxTime(0.1f, fail).AddTask(Note('b')).Start();
    Wait(1);
    EXPECT_EQ(done, "");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace topsix
