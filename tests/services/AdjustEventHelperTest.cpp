/*
 * Checks which attribution events AdjustEventHelper sends and how often. The tests move the host's
 * clock, restart the game and call the helper, then count tokens in the file that LocalAdjust
 * writes. What was already sent is kept in the helper's save, so the milestones stay single across
 * repeated calls and runs.
 */
#include "services/analytics/AdjustEventHelper.h"

#include "services/ServiceTest.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/adjust/LocalAdjust.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::HasSubstr;

class AdjustEventHelperTest : public ServiceTest {
protected:
    /// What the publisher SDK does after consent: it starts the attribution SDK, and its module reports.
    void StartRun() {
        Frames();
        VorlaSdk::Instance()->Adjust().Initialize();
        AdjustSdk::Get().Start({});
        LMAdjust::Instance()->InitializationComplete(true);
        Helper().Initialize();
    }

    // The clock moves after the restart and before StartRun, so the new run opens on the later
    // day. With 0 it is a second start on the same day.
    void NextRun(int days) {
        Restart();
        host.utcNow += days * platform::ticksPerDay;
        StartRun();
    }

    static AdjustEventHelper& Helper() { return *AdjustEventHelper::Instance(); }

    /// Seconds of play, a frame a second.
    void Play(int seconds) {
        // Goes in steps because play time is gathered frame by frame; one jump of the clock would
        // look like an absence.
        for (int second = 0; second < seconds; ++second) {
            host.utcNow += platform::ticksPerSecond;
            Frames();
        }
    }

    /// How many events with that token the attribution SDK has recorded in this run's file.
    int Sent(const std::string& token) {
        int count = 0;
        // Adds one for a line that holds the token, however often it appears there.
        for (const std::string& line : Lines(PerRun<LocalAdjust>().Events()))
            count += line.find("\"token\":\"" + token + "\"") != std::string::npos;
        return count;
    }
};

TEST_F(AdjustEventHelperTest, RetentionIsSentOnceOnTheDaysThatCount) {
    StartRun();
    const AdjustEventSave& save = *Helper().GetAdjustEventSave();
    EXPECT_TRUE(save.IsValidUser());
    const platform::Ticks firstOpen = save.FirstOpenTick();
    // The first opening is kept as the start of its day, so days are counted by date and not by
    // the hour of the first start.
    EXPECT_EQ(firstOpen % platform::ticksPerDay, 0);

    // The starts fall on days 0, 1, 1, 2 and 3. The second one on day 1 must not send its token
    // again.
    NextRun(1);
    EXPECT_EQ(Helper().GetAdjustEventSave()->FirstOpenTick(), firstOpen);
    NextRun(0);
    NextRun(1);
    NextRun(1);
    EXPECT_EQ(Sent("r1d7qa"), 1) << "the file holds the lines of every run";
    EXPECT_EQ(Sent("r3k2mw"), 1);
}

TEST_F(AdjustEventHelperTest, TheTenthQuestionOfAFirstSessionSendsBothMilestonesOnce) {
    StartRun();
    Helper().EventQuestionsCompleted(10);
    Helper().EventQuestionsCompleted(10);
    // Going past ten must not send the milestone for ten once more.
    Helper().EventQuestionsCompleted(11);
    EXPECT_EQ(Sent("fl10ro"), 1);
    EXPECT_EQ(Sent("lv10ka"), 1);
}

TEST_F(AdjustEventHelperTest, RevenueAboveTheThresholdAndEveryRewardedImpressionAreSent) {
    StartRun();
    // The threshold itself is not enough: 0.31 sends nothing, 0.3101 does, and 0.5 does not send
    // it again.
    Helper().CheckLtv(0.31f);
    EXPECT_EQ(Sent("ltv031"), 0);
    Helper().CheckLtv(0.3101f);
    Helper().CheckLtv(0.5f);
    EXPECT_EQ(Sent("ltv031"), 1);
    Helper().EventRewardedImpression();
    Helper().EventRewardedImpression();
    // Unlike the milestones, this token goes out for each call.
    EXPECT_EQ(Sent("rvimp1"), 2);
}

TEST_F(AdjustEventHelperTest, ATokenCountsAsSentBeforeTheSdkIsReady) {
    Frames();
    Helper().Initialize();
    Helper().EventUnlockCharacter();
    // The token is marked when the event is made, not when it leaves, so the second call below
    // adds nothing to the queued one.
    EXPECT_TRUE(Helper().GetAdjustEventSave()->CheckToken("skn1ub"));
    VorlaSdk::Instance()->Adjust().Initialize();
    AdjustSdk::Get().Start({});
    LMAdjust::Instance()->InitializationComplete(true);
    Helper().EventUnlockCharacter();
    EXPECT_EQ(Sent("skn1ub"), 1) << "the queued event leaves once, when the SDK gets ready";
}

TEST_F(AdjustEventHelperTest, PlayTimeIsSampledEveryFiftySecondsAndReachesItsMilestones) {
    StartRun();
    // The extra minute leaves room for the sample that takes the total past eight minutes.
    Play(8 * 60 + 60);
    EXPECT_GE(Helper().GetAdjustEventSave()->PlaytimeMin(), 8);
    EXPECT_EQ(Sent("fp8n3c"), 1);
}

TEST_F(AdjustEventHelperTest, PlayTimeAfterALongAbsenceCountsFromTheNewSessionsStart) {
    StartRun();
    Play(10 * 60);
    // More than half an hour without a frame, so a new session begins and the gap must not count
    // as play.
    host.utcNow += 31 * 60 * platform::ticksPerSecond;
    Frames();
    Play(10 * 60 + 60);
    // 10 and 11 minutes were played; 19 allows for seconds at the end of a session that no sample
    // took in.
    EXPECT_GE(Helper().GetAdjustEventSave()->PlaytimeMin(), 19) << "both sessions' play counts";
    EXPECT_EQ(Sent("pt20gu"), 1);
}

} // namespace
} // namespace topsix
