/*
 * Checks the events that VorlaAnalytics makes and when they reach the SDK. An event gets its
 * session number, index and time when it is made, and waits in a queue until StartAnalyticsSdk
 * reports the SDK ready. The tests move the clock by frames, then read either the event itself or
 * the lines that LocalFirebase wrote.
 */
#include "services/analytics/VorlaAnalytics.h"

#include "services/ServiceTest.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/LocalFirebase.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public ServiceTest {
protected:
    static VorlaAnalytics& Analytics() { return *VorlaAnalytics::Instance(); }

    /// What the publisher SDK does once consent is given: its module of the SDK reports, and collection is on.
    static void StartAnalyticsSdk(bool consent = true) {
        // The same steps in either case: without consent the module reports false and collection
        // is off, but the SDK is still ready.
        VorlaSdk::Instance()->Firebase().Initialize();
        FirebaseSdk::Get().SetAnalyticsCollectionEnabled(consent);
        LMFirebase::Instance()->InitializationComplete(consent);
    }

    /// A frame that comes so many seconds after the last one.
    void FrameAfter(double seconds) {
        // Takes off the sixtieth of a second that the frame adds by itself, so FrameAfter(10) puts
        // two frames ten seconds apart.
        host.utcNow += static_cast<platform::Ticks>(seconds * platform::ticksPerSecond) - platform::ticksPerSecond / 60;
        Frames();
    }

    // Throws when the name is missing or the value is no whole number, so a wrong event ends the
    // test instead of reading as 0.
    static long long Parameter(const VorlaEvent& event, const std::string& name) {
        for (const FirebaseSdk::Parameter& parameter : event.Parameters())
            if (parameter.name == name)
                return std::get<long long>(parameter.value);
        throw std::runtime_error("no parameter " + name);
    }

    std::vector<std::string> Events() { return Lines(PerRun<LocalFirebase>().Events()); }
};

TEST_F(AnalyticsTest, EventsWaitForTheSdkAndLeaveInOrderWithTheStampsOfWhenTheyWereMade) {
    Frames();
    Analytics().EventCustom("First").AddParameter("Won", true).AddParameter("Score", 2.5).Send();
    // A long frame counts as one second of the session, so three frames of ten seconds give the
    // SessionTimeSpan of 3 expected below.
    for (int frame = 0; frame < 3; ++frame)
        FrameAfter(10);
    Analytics().EventCustom("Second").AddParameter("Answer", "cat").Send();
    // Built directly and not through VorlaAnalytics, so it carries no stamp and takes no index.
    VorlaEvent("Bare").Send();
    EXPECT_THAT(Events(), IsEmpty());

    StartAnalyticsSdk();
    VorlaEvent("After").AddParameter("Count", 3).Send();
    const std::vector<std::string> lines = Events();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], HasSubstr(R"("event":"First")"));
    // The stamp still says 0 although the event left some thirty seconds later. Booleans are
    // written as text, "True".
    EXPECT_THAT(lines[0],
                HasSubstr(R"({"SessionIndex":0,"EventIndex":0,"SessionTimeSpan":0,"Won":"True","Score":2.5})"));
    EXPECT_THAT(lines[1], HasSubstr(R"({"SessionIndex":0,"EventIndex":1,"SessionTimeSpan":3,"Answer":"cat"})"));
    EXPECT_THAT(lines[2], HasSubstr(R"("event":"Bare")"));
    EXPECT_THAT(lines[2], HasSubstr(R"("parameters":{})"));
    EXPECT_THAT(lines[3], HasSubstr(R"("parameters":{"Count":3})"));
}

TEST_F(AnalyticsTest, WithoutConsentTheSdkIsReadyButNothingIsWritten) {
    Frames();
    Analytics().EventCustom("Early").Send();
    StartAnalyticsSdk(false);
    Analytics().EventCustom("Late").Send();
    // Covers both sides of the start: the queued event is dropped, and the later one is not
    // written.
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(AnalyticsTest, ASessionEndsOnlyWhenTwoFramesLieMoreThanTheTimeoutApart) {
    Frames();
    // Exactly the timeout still belongs to the old session; a thousandth of a second more, below,
    // starts a new one.
    FrameAfter(1800);
    VorlaEvent event = Analytics().EventCustom("Kept");
    EXPECT_EQ(Parameter(event, "SessionIndex"), 0);
    EXPECT_EQ(Parameter(event, "EventIndex"), 0);
    EXPECT_EQ(Parameter(event, "SessionTimeSpan"), 1);

    FrameAfter(1800.001);
    event = Analytics().EventCustom("New");
    EXPECT_EQ(Parameter(event, "SessionIndex"), 1);
    // Index and time start again with the session.
    EXPECT_EQ(Parameter(event, "EventIndex"), 0);
    EXPECT_EQ(Parameter(event, "SessionTimeSpan"), 0);

    // Each start is a session of its own, and the number is kept.
    Restart();
    Frames();
    EXPECT_EQ(Parameter(Analytics().EventCustom("Restarted"), "SessionIndex"), 2);
}

TEST_F(AnalyticsTest, AdAndLevelEventsCarryTheirOwnParametersAfterTheStamp) {
    Frames();
    const VorlaEvent ad = Analytics().EventAd(AdsTypes::Rewarded, AdsStatus::Complete, "Hint");
    EXPECT_EQ(ad.Name(), "Ad");
    // A superset, since the stamp is among the parameters as well.
    EXPECT_THAT(ad.Parameters(), testing::IsSupersetOf({FirebaseSdk::Parameter{"Type", "rewarded"},
                                                        FirebaseSdk::Parameter{"Event", "complete"},
                                                        FirebaseSdk::Parameter{"Placement", "Hint"}}));
    VorlaLevelEvent level = Analytics().LevelEvent("cup", 4);
    EXPECT_EQ(level.EventStart().Name(), "LevelStart");
    // Three frames of 0.9 seconds make 2.7, which the TimeSpan cuts to 2.
    for (int frame = 0; frame < 3; ++frame)
        FrameAfter(0.9);
    const VorlaEvent end = level.EventEnd(true);
    EXPECT_EQ(end.Name(), "LevelEnd");
    EXPECT_EQ(Parameter(end, "TimeSpan"), 2);
    EXPECT_EQ(Parameter(end, "Index"), 4);
    // The event's own parameter comes last, after the stamp and the level's.
    EXPECT_EQ(end.Parameters().back(), (FirebaseSdk::Parameter{"Complete", "True"}));
    EXPECT_EQ(level.EventCustom("Step").Name(), "LevelStep");
}

} // namespace
} // namespace topsix
