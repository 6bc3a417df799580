/*
 * Runs the publisher analytics and attribution modules against local versions of the vendor SDKs
 * and checks the text lines those record. A test sends events through LMAnalytics or a mediation
 * callback; a started module rewrites them into its vendor's form, and the fixture reads the
 * result back from that vendor's event list. Consent is shared state in LMGDPRManager and is
 * written before a module starts. Restart begins a new run, while the host's clock, the
 * preferences and the recorded attribution lines carry on, which is what the tests of several runs
 * rely on.
 */
#include "engine/core/RunPreferences.h"
#include "services/ServiceTest.h"
#include "services/analytics/VorlaEvent.h"
#include "services/publisher_sdk/LMAdInfo.h"
#include "services/publisher_sdk/LMAdjust.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMFirebase.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMGameAnalytics.h"
#include "services/publisher_sdk/LMMain.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/adjust/LocalAdjust.h"
#include "services/vendors/firebase/LocalFirebase.h"
#include "services/vendors/game_analytics/LocalGameAnalytics.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The expected lines repeat these values literally, so a change here has to be made in the
// assertions on impressions too.
const LMAdInfo rewardedAd{.AdUnitIdentifier = "unit-rv",
                          .AdFormat = "REWARDED",
                          .NetworkName = "House",
                          .NetworkPlacement = "Hint",
                          .Revenue = 0.02};

class PublisherAnalyticsTest : public ServiceTest {
protected:
    // Each argument is the accepted flag itself: Refuse(true, false) accepts advertising and
    // refuses analytics.
    static void Refuse(bool advertising, bool analytics) {
        LMGDPRStatus& status = LMGDPRManager::Instance()->status;
        status.TargetedAdvertisingAccepted = advertising;
        status.AnalyticsAccepted = analytics;
    }

    /// The first analytics module, started and reported.
    void StartFirebase() {
        LMFirebase::Instance()->Start();
        // Completion is reached over frames, not inside Start. A failed ASSERT here ends only this
        // helper, and the calling test goes on.
        Frames(2);
        ASSERT_TRUE(LMFirebase::Instance()->IsInitializationComplete());
    }

    std::vector<std::string> FirebaseLines() { return Lines(PerRun<LocalFirebase>().Events()); }
    std::vector<std::string> AdjustLines() { return Lines(PerRun<LocalAdjust>().Events()); }

    /// The attribution module started, as after the consent flow, with that consent.
    void StartAttribution(bool advertising = true, bool analytics = true) {
        // The order mirrors the real start: dates, module set-up, remote configuration, consent,
        // then initialization. Consent has to be in place before the last step because the start
        // line already carries the sharing choice. Completion is asserted without running a frame,
        // so this path must finish within the call.
        LMMain::Instance()->ReadConnectionDates();
        LMAdjust::Instance()->SetUp();
        LMRemoteConfigManager::Instance()->InitializationComplete(true);
        Refuse(advertising, analytics);
        LMMMPManager::Instance()->StartInitialization();
        ASSERT_TRUE(LMAdjust::Instance()->IsInitializationComplete());
    }

    /// A new run, `hours` after the last one.
    void NextRun(double hours) {
        // The clock moves after the restart and before the modules start, so the new run already
        // sees the later time when it reads its connection dates. Intervals add up over successive
        // calls, and both consents are accepted.
        Restart();
        host.utcNow += static_cast<platform::Ticks>(hours * platform::ticksPerHour);
        StartAttribution();
    }
};

TEST_F(PublisherAnalyticsTest, TheFirstAnalyticsSdkGetsTheEventsInItsOwnForm) {
    // Sent before the module has started, so it must be missing from the result. The seven lines
    // expected below are the module's own report, three design events, two progression events and
    // one impression.
    LMAnalytics::NewDesignEvent("Before_Ready", 1);
    StartFirebase();
    LMAnalytics::NewDesignEvent("Join_Tournament_MainMenu", 2);
    // The same id goes out in two forms. Without fields it gets the DesignEvent_ prefix and a
    // value parameter; with fields it keeps its bare name, and the parameters hold just the
    // fields, without the 5. Hyphens and colons turn into underscores in names, keys and values
    // alike.
    LMAnalytics::NewDesignEvent("Gdpr-Result:x", 1);
    LMAnalytics::NewDesignEvent("Gdpr-Result:x", {{"a-b", "c:d"}, {"e", "f"}}, 5);
    LMAnalytics::NewProgressionEvent(LevelStatus::Complete, "3", "12");
    // The score becomes a third part of the level name: "3;12" without one, "3;12;7" with 7.
    LMAnalytics::NewProgressionEvent(LevelStatus::Fail, "3", "12", 7);
    LMMediation::Callbacks().Rewarded.OnImpression.Invoke("unit-rv", rewardedAd);

    const std::vector<std::string> lines = FirebaseLines();
    ASSERT_EQ(lines.size(), 7u) << "what came before the module was ready is not kept";
    EXPECT_THAT(lines[0], HasSubstr(R"("event":"InitialisationComplete_FireBase_)")) << "its own report comes first";
    EXPECT_THAT(lines[1], HasSubstr(R"("event":"DesignEvent_Join_Tournament_MainMenu")"));
    EXPECT_THAT(lines[1], HasSubstr(R"("parameters":{"value":2.0})"));
    EXPECT_THAT(lines[2], HasSubstr(R"("event":"DesignEvent_Gdpr_Result_x")"));
    EXPECT_THAT(lines[3], HasSubstr(R"("event":"Gdpr_Result_x","at")"));
    EXPECT_THAT(lines[3], HasSubstr(R"("parameters":{"a_b":"c_d","e":"f"})"));
    EXPECT_THAT(lines[4], HasSubstr(R"("event":"Complete")"));
    EXPECT_THAT(lines[4], HasSubstr(R"({"level_name":"3;12"})"));
    EXPECT_THAT(lines[5], HasSubstr(R"({"level_name":"3;12;7"})"));
    EXPECT_THAT(lines[6], HasSubstr(R"("event":"ad_impression")"));
    EXPECT_THAT(lines[6], HasSubstr(R"("ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"unit-rv",)"
                                    R"("ad_format":"REWARDED","currency":"USD","value":0.02)"));
}

TEST_F(PublisherAnalyticsTest, WithAnalyticsRefusedNeitherAnalyticsSdkRecords) {
    Refuse(true, false);
    LMGameAnalytics::Instantiate();
    // Overrides are written as asset text, hence the inner quotes. Both keys are supplied so that
    // the empty record below results from the refused consent and not from a missing key.
    Assets::Override(LMGameAnalyticsSettings::resourcePath, "gameAnalyticsAndroidGameKey", "\" game \"");
    Assets::Override(LMGameAnalyticsSettings::resourcePath, "gameAnalyticsAndroidSecretKey", "\"secret\"");
    LMGameAnalytics::Instance()->Start();
    StartFirebase();
    EXPECT_FALSE(PerRun<LocalFirebase>().AnalyticsCollectionEnabled());
    LMAnalytics::NewDesignEvent("Next_Round", 1);
    LMAnalytics::NewProgressionEvent(LevelStatus::Start, "1", "1");
    EXPECT_THAT(FirebaseLines(), IsEmpty());
    EXPECT_THAT(Lines(PerRun<LocalGameAnalytics>().Events()), IsEmpty());
    // Refusal silences the module but still lets it complete, so nothing that waits for it is held
    // up.
    EXPECT_TRUE(LMGameAnalytics::Instance()->IsInitializationComplete());
}

TEST_F(PublisherAnalyticsTest, AFailedDependencyCheckReportsFailureAndTheGamesEventsStillLeave) {
    // Set before Start, which is when the dependency check gets under way.
    PerRun<LocalFirebase>().dependencyStatus = "missing";
    FirebaseSdk::Get().SetAnalyticsCollectionEnabled(true);
    VorlaSdk::Instance()->Firebase().Initialize();
    std::vector<bool> reports;
    LMFirebase::Instance()->callbacks.OnInitialized.Add({this, [&](bool ok) { reports.push_back(ok); }});
    // Sent before the check has run, and still recorded once it has failed.
    VorlaEvent("Queued").Send();
    LMFirebase::Instance()->Start();
    Frames(2);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(VorlaSdk::Instance()->Firebase().IsInitialized());
    LMAnalytics::NewDesignEvent("Not_Forwarded", 1);
    // The exact match also shows that the failed module forwards neither its own initialization
    // report nor the later design event.
    EXPECT_THAT(FirebaseLines(), ElementsAre(HasSubstr(R"("event":"Queued")")));
}

TEST_F(PublisherAnalyticsTest, TheSecondAnalyticsSdkGetsNamesWithoutSpacesAndNeedsBothKeys) {
    EXPECT_EQ(LMGameAnalytics::ValidString(""), "ND");
    LMGameAnalytics::Instantiate();
    // Only one of the two keys is given, which is enough for the start to fail.
    Assets::Override(LMGameAnalyticsSettings::resourcePath, "gameAnalyticsAndroidGameKey", "\"game\"");
    std::vector<bool> reports;
    LMGameAnalytics::Instance()->callbacks.OnInitialized.Add({this, [&](bool ok) { reports.push_back(ok); }});
    LMGameAnalytics::Instance()->Start();
    // The second call must add neither a report nor an error: both lists below hold a single
    // entry.
    LMGameAnalytics::Instance()->Start();
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Some Key is missing in LM GameAnalytics Settings")));
    EXPECT_TRUE(PerRun<LocalGameAnalytics>().FpsSubmission());

    // Unlike the first analytics module, this one still records after its failed start: its own
    // report plus these three events make four lines.
    LMAnalytics::NewDesignEvent("Open shop now", 3);
    // An empty id and an empty field value both come out as "ND", while the space in the key
    // becomes an underscore.
    LMAnalytics::NewDesignEvent("", {{"the key", ""}});
    LMAnalytics::NewProgressionEvent(LevelStatus::Complete, "2", "5", 40);
    std::vector<std::string> lines = Lines(PerRun<LocalGameAnalytics>().Events());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], HasSubstr(R"("event":"InitialisationComplete:GameAnalytics:)"));
    EXPECT_THAT(lines[1], HasSubstr(R"("event":"Open_shop_now","value":3.0)"));
    EXPECT_THAT(lines[2], HasSubstr(R"("event":"ND","fields":{"the_key":"ND"})"));
    EXPECT_THAT(lines[3], HasSubstr(R"("status":"Complete","progression":["2","5"],"score":40)"));
}

TEST_F(PublisherAnalyticsTest, ConnectionDatesCountWholeDaysAndAnUnreadableDateIsAFirstConnection) {
    LMMain& main = *LMMain::Instance();
    main.ReadConnectionDates();
    EXPECT_TRUE(main.IsFirstConnection());
    const std::string first = RunPreferences().GetString(LMMain::dateFirstKey);
    EXPECT_EQ(first, "06/01/2026 12:00:00");

    // 71 hours are two whole days and 23 hours, which counts as 2. Two more hours make 73 and so
    // 3, while the previous connection is then only two hours old and counts as 0 days.
    host.utcNow += 71 * platform::ticksPerHour;
    main.ReadConnectionDates();
    EXPECT_FALSE(main.IsFirstConnection());
    EXPECT_EQ(main.DaysSinceFirstConnection(), 2);
    host.utcNow += 2 * platform::ticksPerHour;
    main.ReadConnectionDates();
    EXPECT_EQ(main.DaysSinceFirstConnection(), 3);
    EXPECT_EQ(main.DaysSinceLastConnection(), 0);
    EXPECT_EQ(RunPreferences().GetString(LMMain::dateFirstKey), first);

    // Dates are read month first, so 13 is no month; 02/30 has the right shape but names no real
    // day, and the fourth lacks its time. Each must act like a first connection with a count of
    // zero.
    for (const std::string damaged : {"", "13/01/2026 12:00:00", "02/30/2026 12:00:00", "06/01/2026", "yesterday"}) {
        RunPreferences().SetString(LMMain::dateFirstKey, damaged);
        main.ReadConnectionDates();
        EXPECT_TRUE(main.IsFirstConnection()) << damaged;
        EXPECT_EQ(main.DaysSinceFirstConnection(), 0) << damaged;
    }
}

TEST_F(PublisherAnalyticsTest, TheReturnOfTheThirdDayIsReportedOnceAndSessionsCountWithinADay) {
    StartAttribution();
    EXPECT_THAT(AdjustLines(), ElementsAre(HasSubstr(R"("kind":"start")")));
    EXPECT_THAT(AdjustLines().front(), HasSubstr(R"("session":{"LumaroSDK":"1.0.0","user_cohort":"none"})"));
    // The four starts fall at hours 0, 72, 73 and 98. Hour 72 is day 3 and is reported; hour 73 is
    // still day 3 but must not be reported again. The session count rises to 1 after the one-hour
    // gap and returns to 0 after 25 hours.
    NextRun(72);
    NextRun(1);
    EXPECT_EQ(LMAdjust::Instance()->NbSessionToday(), 1);
    NextRun(25);
    EXPECT_EQ(LMAdjust::Instance()->NbSessionToday(), 0) << "a whole day has passed since the last start";
    EXPECT_EQ(Tracked("lmrt3d"), 1);
    EXPECT_EQ(Tracked("lmrt1d"), 0) << "the first day passed without a start";
    EXPECT_EQ(RunPreferences().GetInt("AdjustTokenRet3"), 3);
}

TEST_F(PublisherAnalyticsTest, EveryImpressionReportsItsRevenueAndTheAggregateFollowsTheFrequency) {
    StartAttribution();
    // One impression adds four lines to the start line: the rewarded token, the first-video token,
    // the revenue and the aggregate. With no frequency configured here, the aggregate follows at
    // once and keeps the ad's own network, unit and placement.
    LMMediation::Callbacks().Rewarded.OnImpression.Invoke("unit-rv", rewardedAd);
    std::vector<std::string> lines = AdjustLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[1], HasSubstr(R"("token":"lmr3wd","revenue":0.0)"));
    EXPECT_THAT(lines[2], HasSubstr(R"("token":"lmv01x")")) << "the run's first rewarded video";
    EXPECT_THAT(lines[3], HasSubstr(R"("source":"applovin_max_sdk","revenue":0.02,"currency":"USD",)"
                                    R"("network":"House","adUnit":"unit-rv","placement":"Hint")"));
    EXPECT_THAT(lines[4], HasSubstr(R"("source":"applovin_max_sdk_aggregated","revenue":0.02,"currency":"USD",)"
                                    R"("network":"House","adUnit":"unit-rv","placement":"Hint")"));

    Restart();
    // A key keeps the first default it is given, so these go in before StartAttribution sets the
    // module up.
    LMRemoteConfig::AddDefaultValue("RevenueEventFrequency", 3);
    LMRemoteConfig::AddDefaultValue("RevenueAmountMultiplier", 2);
    LMRemoteConfig::AddDefaultValue("RevenueAmountIncrementer", 50000);
    StartAttribution();
    // Lines of the earlier run are still in the list, so positions are counted from here.
    const std::size_t before = AdjustLines().size();
    for (double revenue : {0.25, 0.5, 0.75, 1.0})
        LMMediation::Callbacks().Banner.OnImpression.Invoke("unit-b",
                                                            LMAdInfo{.NetworkName = "House", .Revenue = revenue});
    lines = AdjustLines();
    // Four revenue lines and one aggregate. The aggregate follows the third impression, at before
    // + 3, and the fourth impression opens a new batch. Its amount is 0.25 + 0.5 + 0.75 = 1.5,
    // doubled to 3.0, with the incrementer supplying the remaining 0.5. An ad without a placement
    // reports "default".
    ASSERT_EQ(lines.size(), before + 5);
    EXPECT_THAT(lines[before], HasSubstr(R"("placement":"default")"));
    EXPECT_THAT(lines[before + 3], HasSubstr(R"("source":"applovin_max_sdk_aggregated","revenue":3.5,)"
                                             R"("currency":"USD","network":"aggregated","adUnit":"aggregated",)"
                                             R"("placement":"aggregated")"));
}

TEST_F(PublisherAnalyticsTest, TheAttributionSdkFollowsTheConsentAndTheToken) {
    StartAttribution(false, true);
    EXPECT_THAT(AdjustLines().front(), HasSubstr(R"("sharing":false)"));

    Restart();
    StartAttribution(true, false);
    LMMediation::Callbacks().Interstitial.OnImpression.Invoke("unit-i", rewardedAd);
    // The one line left is the first run's start. With analytics refused, neither a start nor the
    // impression is added, although the module still counts as complete.
    EXPECT_EQ(AdjustLines().size(), 1u) << "nothing of this run is recorded";

    Restart();
    // A token made only of blanks counts as missing. The module then reports false, yet
    // StartAttribution still requires it to be complete.
    Assets::Override(LMAdjustSettings::resourcePath, "AppToken", "\" \"");
    std::vector<bool> reports;
    LMAdjust::Instance()->callbacks.OnInitialized.Add({this, [&](bool ok) { reports.push_back(ok); }});
    StartAttribution();
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("App Token is missing in LM Adjust Settings")));
}

} // namespace
} // namespace topsix
