/*
 * Checks what a rewarded video reports to the analytics: design events, attribution tokens and
 * lines in the Firebase events file. The constructor brings the analytics up before the mediation,
 * so that the first video already finds its listeners. Watch then plays one video from request to
 * close and waits until the next has loaded, so calls can follow one another directly.
 */
#include "services/ads/AdsEvent.h"

#include "services/ads/AdsTest.h"
#include "services/ads/VorlaAdvertisementSave.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/adjust/LocalAdjust.h"
#include "services/vendors/firebase/LocalFirebase.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Rewarded videos of the publisher's mediation, watched to the end or closed early, with the analytics ready.
class AdsEventTest : public AdsTest {
protected:
    AdsEventTest() {
        // AdsEvent turns the advertisement events into reports, so it must exist before a video is
        // shown.
        Build("{name: AdsEvent, components: [AdsEvent]}");
        VorlaSdk::Instance()->Firebase().Initialize();
        // Collection is switched on before any video, because the tests read the written events
        // back.
        FirebaseSdk::Get().SetAnalyticsCollectionEnabled(true);
        LMFirebase::Instance()->InitializationComplete(true);
        VorlaSdk::Instance()->Adjust().Initialize();
        AdjustSdk::Get().Start({});
        LMAdjust::Instance()->InitializationComplete(true);
        AdjustEventHelper::Instance()->Initialize();
        LMAnalyticsManager::Instance()->onDesignEvent.Add({this, [this](const LMDesignEvent& event) {
                                                               // Starting the SDKs sends design events of its own.
                                                               // They are left out, so that designEvents holds only
                                                               // what the videos cause.
                                                               if (!event.id.starts_with("InitialisationComplete"))
                                                                   designEvents.push_back(event.id);
                                                           }});
        Start(MediationTypes::Lumaro);
        Wait(loadTime);
    }

    void Watch(const std::string& placement, bool toTheEnd) {
        Ads().ShowRewardedVideo(placement, {this, [](bool) {}});
        // The reward comes after about 3 seconds: 3.2 seconds earn it and 0.5 do not. The answer
        // to the request is ignored, since only the reports matter here.
        Wait(toTheEnd ? 3.2f : 0.5f);
        Card().ButtonClose();
        Wait(loadTime);
    }

    std::vector<std::string> Firebase() { return Lines(PerRun<LocalFirebase>().Events()); }

    std::vector<std::string> designEvents;
};

TEST_F(AdsEventTest, AnEarnedRewardIsReportedAndAVideoClosedEarlyIsNot) {
    Watch("Revive", false);
    EXPECT_THAT(designEvents, IsEmpty());
    EXPECT_EQ(Tracked("rvimp1"), 0);

    Watch("Hint", true);
    // Both design events carry the placement of the earned video. Nothing from "Revive", closed
    // early before it, may be in the list.
    EXPECT_THAT(designEvents, ElementsAre("Hint_Gift", "reward_Hint:succeeded"));
    EXPECT_EQ(Tracked("rvimp1"), 1);
    const std::vector<std::string> events = Firebase();
    // Counts the lines of one event. The quotes around the name keep a longer name that contains
    // it from being counted.
    const auto named = [&](const std::string& name) {
        return std::count_if(events.begin(), events.end(), [&](const std::string& line) {
            return line.find("\"event\":\"" + name + "\"") != std::string::npos;
        });
    };
    EXPECT_EQ(named("custom_ad_impression"), 2) << "each impression, earned or not";
    // Also makes sure that there are lines at all before back() and front() are used below.
    ASSERT_EQ(named("Ads_rewarded"), 1);
    EXPECT_THAT(events.back(), AllOf(HasSubstr(R"("event":"Ads_rewarded")"), HasSubstr(R"("SessionIndex":)"),
                                     HasSubstr(R"("Id":"Hint")")));
    EXPECT_THAT(events.front(), HasSubstr(R"("ad_platform":"AppLovin","ad_source":"House",)"));
    EXPECT_THAT(events.front(), HasSubstr(R"("ad_format":"REWARD")"));
}

TEST_F(AdsEventTest, TheTenthAndTheThirtiethVideoSendTheirMilestonesWhenTheyStart) {
    // The count stands at 9, so the video below is the tenth. The token is checked before any time
    // passes, which shows that it is sent at the start and not at the close.
    Ads().GetVorlaAdvertisementSave().IncrementRewardedWatched(9);
    Ads().ShowRewardedVideo("Hint", {this, [](bool) {}});
    EXPECT_EQ(Tracked("rv10az"), 1) << "as the tenth video starts";
    Wait(0.5f);
    Card().ButtonClose();
    Wait(loadTime);
    Watch("Hint", false);
    EXPECT_EQ(Tracked("rv10az"), 1);
    // Ten videos and the one after them make 11, and 18 more make 29, so the next is the
    // thirtieth. Videos closed early count too. The token of the tenth must not be sent again.
    Ads().GetVorlaAdvertisementSave().IncrementRewardedWatched(18);
    Watch("Hint", false);
    EXPECT_EQ(Tracked("rv30qe"), 1);
    EXPECT_EQ(Tracked("rv10az"), 1);
}

} // namespace
} // namespace topsix
