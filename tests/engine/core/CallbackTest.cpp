/*
 * Tests listener lists and frame-stepped routines, mostly where something changes in the middle of
 * a call. The callback tests let a listener edit, replace or destroy the very event that is
 * calling it, while the routine test counts steps in captured variables as frames are advanced by
 * hand.
 */
#include "support/EngineTest.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace topsix {
namespace {

using CallbackTest = EngineTest;
using RoutineTest = EngineTest;

struct Counter : Tracked {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
};

TEST_F(CallbackTest, ListenersCompareByTargetAndMethod) {
    Counter first, second;
    Callback<int> event;
    event.Add({&first, &Counter::Add});
    event.Add({&first, &Counter::Add});
    event.Add({&second, &Counter::Add});
    event.Remove({&first, &Counter::Add});
    // Matches no entry, since second was added with Add, so its listener stays. The removal above
    // took one of first's two equal entries, which leaves 5 and not 10.
    event.Remove({&second, &Counter::Subtract});
    event.Invoke(5);
    EXPECT_EQ(first.total, 5);
    EXPECT_EQ(second.total, 5);
}

TEST_F(CallbackTest, ACallRunsItsSnapshotButNoListenerWhoseOwnerIsGone) {
    auto event = std::make_unique<Callback<int>>();
    auto destroyed = std::make_unique<Counter>();
    Counter removed, added;
    event->Add({this, [&](int) {
                    event->Remove({&removed, &Counter::Add});
                    event->Add({&added, &Counter::Add});
                    destroyed.reset();
                    event.reset();
                }});
    // Must be skipped, as the first listener destroys its owner before its turn comes.
    event->Add({destroyed.get(), [](int) { FAIL(); }});
    event->Add({&removed, &Counter::Add});
    event->Invoke(1);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 0);
}

TEST_F(CallbackTest, InvokeOnceClearsBeforeItCalls) {
    std::string calls;
    Callback<> next;
    next = {this, [&] {
                calls += "a";
                next = {this, [&] { calls += "b"; }};
            }};
    // The slot is emptied before "a" runs, so what "a" assigns survives for the second call; the
    // third finds nothing to call.
    for (int i = 0; i < 3; ++i)
        next.InvokeOnce();
    EXPECT_EQ(calls, "ab");
}

TEST_F(RoutineTest, StepsAtOnceThenOnceAFrameUntilStoppedOrOrphaned) {
    int stopped = 0, orphaned = 0;
    auto owner = std::make_unique<Counter>();
    Routine routine = Routine::Start(this, [&] { return ++stopped; });
    Routine::Start(owner.get(), [&] { return ++orphaned; });
    Routine::Start(this, []() -> bool { return Time::FrameCount() == 0 ? true : throw std::runtime_error("oops"); });
    Frames(2);
    routine.Stop();
    Frames();
    owner.reset();
    Frames();
    // One step at the start plus 2 frames gives 3; the orphan gets 1 + 3 = 4.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(orphaned, 4);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"oops"});
}

} // namespace
} // namespace topsix
