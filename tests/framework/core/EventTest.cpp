/*
 * Exercises the event bus, the frame and pause events fed by the app, and a latch that runs
 * subscribers once something is done. Listeners are tied to an owner and drop out when it is
 * destroyed. Most checks collect letters or sums, so that missing, doubled or misplaced calls show
 * in one comparison.
 */
#include "framework/core/events/ActionWhenDone.h"
#include "framework/core/events/UpdateEvent.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

// Both carry an int, so the class alone tells the two events apart.
struct Scored : EventBus::EventBusAction<int> {};
struct Missed : EventBus::EventBusAction<int> {};

struct Tally : Tracked {
    int total = 0;
    void Add(int points) { total += points; }
};

using EventTest = FrameworkTest;

TEST_F(EventTest, EachClassIsOneEventWhoseListenersEndWithTheirOwners) {
    // The hub of the run may already hold listeners, so the counts below are taken relative to
    // this one.
    const int others = PerRun<EventBus::EventBusHub>().ListenerCount();
    Tally tally;
    EventBus::Get<Scored>().AddListener({&tally, &Tally::Add});
    // Adding the same listener again makes a second entry. Invoke(10) therefore adds 20, one
    // removal takes away one entry, and Invoke(1) makes 21.
    EventBus::Get<Scored>().AddListener({&tally, &Tally::Add});
    auto owner = std::make_unique<Tracked>();
    EventBus::Get<Scored>().AddListener({owner.get(), [](int) { ADD_FAILURE(); }});
    EventBus::Get<Missed>().AddListener({owner.get(), [](int) { ADD_FAILURE(); }});
    EXPECT_EQ(PerRun<EventBus::EventBusHub>().ListenerCount(), others + 4);
    // Ends the owner's listeners on both events, so the count falls by two and the invocations
    // below do not reach them.
    owner.reset();
    EXPECT_EQ(PerRun<EventBus::EventBusHub>().ListenerCount(), others + 2);

    EventBus::Get<Missed>().Invoke(100);
    EventBus::Get<Scored>().Invoke(10);
    EventBus::Get<Scored>().RemoveListener({&tally, &Tally::Add});
    EventBus::Get<Scored>().Invoke(1);
    EXPECT_EQ(tally.total, 21);
}

TEST_F(EventTest, BindingTwiceIsLoggedAndKeepsTheFirstEvent) {
    // A hub of its own keeps the deliberate double binding away from the one shared by the run.
    EventBus::EventBusHub hub;
    const Scored* first = &hub.Get<Scored>();
    EXPECT_EQ(&hub.Bind<Scored>(), first);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("EventBusAction already registered for type ")));
}

TEST_F(EventTest, TicksAndPausesArePassedOn) {
    std::string heard;
    const auto note = [&](EventBus::EventBusAction<>& event, char letter) {
        event.AddListener({this, [&heard, letter] { heard += letter; }});
    };
    note(UpdateEvent::OnFixedUpdate(), 'f');
    note(UpdateEvent::OnUpdate(), 'u');
    note(UpdateEvent::OnLateUpdate(), 'l');
    note(UpdateEvent::OnAppPause(), 'P');
    note(UpdateEvent::OnAppFocus(), 'R');
    Frames();
    Send(platform::LifeEvent::Pause);
    Send(platform::LifeEvent::Resume);
    // The first frame brings no fixed step. The frame after the resume does, and there it comes
    // before update and late update.
    EXPECT_EQ(heard, "ulPRful");
}

TEST_F(EventTest, ALatchCallsEachSubscriberOnceWheneverItComes) {
    for (const bool clearAtDone : {true, false}) {
        ActionWhenDone latch(clearAtDone);
        std::string heard;
        // Subscribes from within Done. The latch already counts as done, so the inner callback
        // runs at once, ahead of "early".
        latch.Subscribe({this, [&] { latch.Subscribe({this, [&] { heard += "inner "; }}); }});
        latch.Subscribe({this, [&] { heard += "early "; }});
        EXPECT_EQ(heard, "");
        latch.Done();
        latch.Subscribe({this, [&] { heard += "late"; }});
        // A second Done repeats nothing, whether or not the latch clears its list.
        latch.Done();
        EXPECT_EQ(heard, "inner early late");
    }
}

} // namespace
} // namespace topsix
