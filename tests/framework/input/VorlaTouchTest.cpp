/*
 * Checks how the platform's finger events become callbacks for down, held, up, tap and swipe. A
 * test queues events, runs frames and compares a text in which the listeners wrote each callback's
 * name and finger, so the order across fingers counts too. Lifetimes run in scaled time, and they
 * decide with the distance moved whether a release is a tap, a swipe or neither.
 */
#include "framework/input/VorlaTouch.h"

#include "engine/core/Time.h"
#include "support/FrameworkTest.h"

#include <fmt/format.h>

namespace topsix {
namespace {

using Phase = platform::FingerEvent::Phase;

/// On a screen of 160 dots an inch, where 2 cm are 126 pixels.
class VorlaTouchTest : public FrameworkTest {
protected:
    VorlaTouchTest() {
        host.display = {1000, 2000, {}, 160};
        touch = VorlaTouch::Instance();
        // Pairs each event with its word so that one loop can listen to them all. The words are
        // literals, so the views that the listeners copy stay valid.
        const std::pair<Callback<const Finger&>*, std::string_view> events[] = {{&touch->onDown, "down"},
                                                                                {&touch->onHeld, "held"},
                                                                                {&touch->onUp, "up"},
                                                                                {&touch->onTap, "tap"},
                                                                                {&touch->onSwipe, "swipe"}};
        for (const auto& [event, name] : events)
            event->Add({this, [this, name](const Finger& finger) {
                            heard += fmt::format("{}{} ", name, finger.Index());
                            // A copy, so that a test can look at the finger after it is gone from
                            // the list.
                            last = finger;
                        }});
        Frames();
    }

    void Queue(Phase phase, Vec2 point, int finger = 0) {
        host.events.emplace_back(platform::FingerEvent{phase, finger, point.x, point.y});
    }
    /// What the frames since the last call raised.
    std::string Heard() { return std::exchange(heard, ""); }

    Handle<VorlaTouch> touch;
    std::string heard;
    Finger last;
};

TEST_F(VorlaTouchTest, AFingerThatComesAndGoesBetweenFramesTapsInOneFrame) {
    // All three events fall into one frame, so there is no "held", and the finger's life is 0 s
    // long.
    Queue(Phase::Down, {100, 100});
    Queue(Phase::Move, {110, 100});
    Queue(Phase::Up, {110, 100});
    Frames();
    EXPECT_EQ(Heard(), "down0 up0 tap0 ");
    EXPECT_EQ(last.LifeTime(), 0);
    EXPECT_EQ(last.State(), FingerStates::Up);
    EXPECT_TRUE(touch->Fingers().empty());
}

TEST_F(VorlaTouchTest, AHeldFingerMovesEachFrameAndGoesUpWhereItWasLastSeen) {
    Queue(Phase::Down, {100, 200});
    Frames();
    EXPECT_EQ(Heard(), "down0 ");
    EXPECT_EQ(last.State(), FingerStates::Down);
    Queue(Phase::Move, {130, 240});
    Frames();
    // Delta is the move since the frame before, so it falls back to 0 in the next frame, while
    // StartDelta still measures from where the finger came down.
    EXPECT_EQ(last.Delta(), Vec2(30, 40));
    Frames();
    EXPECT_EQ(Heard(), "held0 held0 ");
    EXPECT_EQ(last.Delta(), Vec2(0));
    EXPECT_EQ(last.StartDelta(), Vec2(30, 40));
    EXPECT_EQ(last.State(), FingerStates::Held);
    EXPECT_FLOAT_EQ(touch->Fingers().at(0).LifeTime(), 2 * frameTime);

    // After this wait the finger is about 0.25 s old, too old for a tap or a swipe. The point that
    // comes with Up is ignored: the finger ends where the last Move put it.
    Wait(0.2f);
    Queue(Phase::Up, {900, 900});
    Heard();
    Frames();
    EXPECT_EQ(Heard(), "up0 ");
    EXPECT_EQ(last.Current(), Vec2(130, 240));
}

TEST_F(VorlaTouchTest, AQuickReleaseIsASwipeBeyondTwoCentimetres) {
    // 2 cm are 2 / 2.54 x 160 = 125.98 pixels, so 125 is still a tap and 127 a swipe. After 0.25 s
    // a release is neither, however far the finger went.
    const struct {
        float travel;
        float seconds;
        std::string_view heard;
    } cases[] = {{125, 0.1f, "up0 tap0 "}, {127, 0.1f, "up0 swipe0 "}, {300, 0.25f, "up0 "}};
    for (const auto& [travel, seconds, expected] : cases) {
        Queue(Phase::Down, {100, 100});
        Frames();
        Queue(Phase::Move, {100, 100 + travel});
        Wait(seconds);
        // Drops the "down" and "held" words, whose number depends on the wait.
        Heard();
        Queue(Phase::Up, {100, 100 + travel});
        Frames();
        EXPECT_EQ(Heard(), expected) << travel;
    }
}

TEST_F(VorlaTouchTest, FingersAreFollowedApart) {
    Queue(Phase::Down, {100, 100}, 3);
    Frames();
    Queue(Phase::Down, {500, 500}, 1);
    Wait(0.3f);
    ASSERT_EQ(touch->Fingers().size(), 2u);
    // Fingers are listed in the order they came down and not by index, so 3 stands before 1.
    EXPECT_EQ(touch->Fingers()[0].Index(), 3);
    EXPECT_NEAR(touch->Fingers()[0].LifeTime() - touch->Fingers()[1].LifeTime(), frameTime, 1e-6);

    Heard();
    Queue(Phase::Up, {100, 100}, 3);
    Frames();
    // The finger that stays is told of "held" before the other's "up", and then moves to the first
    // place.
    EXPECT_EQ(Heard(), "held1 up3 ");
    EXPECT_EQ(touch->Fingers().at(0).Index(), 1);
}

TEST_F(VorlaTouchTest, WithTimeStoppedEveryReleaseIsQuick) {
    Time::SetScale(0);
    Queue(Phase::Down, {100, 100});
    Wait(1);
    Heard();
    Queue(Phase::Up, {100, 100});
    Frames();
    EXPECT_EQ(Heard(), "up0 tap0 ");
    EXPECT_EQ(last.LifeTime(), 0);
}

TEST_F(VorlaTouchTest, ATapAgainInTheSameFrameCountsInTheNext) {
    // The finger comes down again in the frame in which it went up. The second pair waits for the
    // next frame, so that neither tap is lost.
    for (int i = 0; i < 2; ++i) {
        Queue(Phase::Down, {100, 100});
        Queue(Phase::Up, {100, 100});
    }
    Frames();
    EXPECT_EQ(Heard(), "down0 up0 tap0 ");
    Frames();
    EXPECT_EQ(Heard(), "down0 up0 tap0 ");
}

TEST_F(VorlaTouchTest, APauseLiftsEveryFingerAndTheMouseCountsOnlyWhilePressed) {
    // The mouse has the index -1. Hovering raises nothing, since no button is pressed.
    Queue(Phase::Hover, {100, 100}, platform::FingerEvent::mouse);
    Frames();
    EXPECT_EQ(Heard(), "");
    Queue(Phase::Down, {100, 100}, platform::FingerEvent::mouse);
    Queue(Phase::Down, {500, 500}, 0);
    Frames();
    // The pause ends both fingers without an Up event. They lived for less than a frame's wait, so
    // each counts as a tap, and the half second after it brings no "held".
    Send(platform::LifeEvent::Pause);
    Send(platform::LifeEvent::Resume);
    Wait(0.5f);
    EXPECT_EQ(Heard(), "down-1 down0 up-1 tap-1 up0 tap0 ");
    EXPECT_TRUE(touch->Fingers().empty());
}

TEST_F(VorlaTouchTest, AListenerThatThrowsKeepsTheOthersGoing) {
    // Added after the recording listener and throws for finger 0 alone. Finger 1 must still be
    // reported, finger 0 must still be followed, and the error is logged once.
    touch->onDown.Add({this, [](const Finger& finger) {
                           if (finger.Index() == 0)
                               throw std::runtime_error("broken listener");
                       }});
    Queue(Phase::Down, {100, 100}, 0);
    Queue(Phase::Down, {500, 500}, 1);
    Frames();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Heard(), "down0 down1 ");
    EXPECT_EQ(touch->Fingers().size(), 2u);
}

} // namespace
} // namespace topsix
