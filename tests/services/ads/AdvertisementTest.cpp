#include "services/ads/VorlaAdvertisement.h"

#include "engine/scene/RectTransform.h"
#include "framework/input/VorlaTouch.h"
#include "framework/ui/safe_area/BannerState.h"
#include "services/ads/AdsTest.h"
#include "services/ads/MediationMax.h"
#include "services/ads/VorlaAdvertisementSave.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/aps/LocalAps.h"
#include "services/vendors/firebase/LocalFirebase.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Every request and what came of it, as "Show", "Hide true" and "Answer false", in order.
class AdvertisementTest : public AdsTest {
public:
    using AdsTest::Wait;

    // Filled by Listen and Request. It belongs to the fixture and not to a run, so a test that
    // restarts has to clear it.
    std::vector<std::string> log;

    // Listens to the facade of the current run, so it has to be called again after a Restart. A
    // hide is logged without its placement.
    void Listen() {
        Ads().OnRewardedShow.Add({this, [this](const std::string& placement) { log.push_back("Show " + placement); }});
        Ads().OnRewardedHide.Add(
            {this, [this](const std::string&, bool value) { log.push_back(Said("Hide", value)); }});
    }

    // Public because the lambdas of the cases call it through a reference to this class. They are
    // compiled inside the class that TEST_F derives from it, where a protected member could not be
    // reached that way.
    void Request(const std::string& placement = "Hint") {
        Ads().ShowRewardedVideo(placement, {this, [this](bool value) { log.push_back(Said("Answer", value)); }});
    }

    static std::string Said(const char* what, bool value) { return std::string(what) + (value ? " true" : " false"); }

    /// The level that was there before is back, with nothing above it.
    static bool BlockerAtOne() {
        // The blocker counts its levels, and the level itself is not read here. Taking one away
        // tells it: from 1 the interface becomes free, from 2 it stays blocked, and at 0 the first
        // check has already failed. The level is put back afterwards.
        const Handle<VorlaUi> ui = VorlaUi::Instance();
        if (!ui->IsBlocked())
            return false;
        ui->Unblock();
        const bool free = !ui->IsBlocked();
        ui->Block();
        return free;
    }
};

struct Case {
    const char* name;
    MediationTypes type;
    /// Changes the stand-in before the videos load.
    std::function<void(LocalMax&)> prepare;
    /// Requests and closes; runs after the load.
    std::function<void(AdvertisementTest&)> act;
    // Compared in full and in order, so an extra answer fails as surely as a missing one.
    std::vector<std::string> expected;
};

TEST_F(AdvertisementTest, EachAdapterAnswersEveryRequestOnceAndGivesTheBlockerBack) {
    const auto none = [](LocalMax&) {};
    const auto one = [](AdvertisementTest& test) { test.Request(); };
    const auto earned = [](AdvertisementTest& test) {
        test.Request();
        // The reward comes after about 3 seconds. This wait passes it, while the 2.5 seconds of
        // closedEarly end before it.
        test.Wait(3.1f);
        Card().ButtonClose();
    };
    const auto closedEarly = [](AdvertisementTest& test) {
        test.Request();
        test.Wait(2.5f);
        Card().ButtonClose();
    };
    // Both requests are made before the first card can take the screen. Both are announced, then
    // one is refused, and the other is earned when its time is up. Only one card has to be closed.
    const auto twoInOneFrame = [](AdvertisementTest& test) {
        test.Request("Hint");
        test.Request("Revive");
        test.Wait(3.1f);
        Card().ButtonClose();
    };
    // A refused video is announced as well, so both logs begin with a Show. Only a request without
    // a loaded video leaves the Show out.
    const std::vector<std::string> earnedLog{"Show Hint", "Hide true", "Answer true"};
    const std::vector<std::string> refused{"Show Hint", "Hide false", "Answer false"};
    for (const Case& test : {
             // Without a mediation the whole sequence runs inside the request, so two requests
             // give two complete groups one after the other. The SDK adapters announce both videos
             // before they answer either.
             Case{"none earns at once", MediationTypes::None, none, one, earnedLog},
             Case{"none earns both of one frame",
                  MediationTypes::None,
                  none,
                  [](AdvertisementTest& t) { t.Request("Hint"), t.Request("Revive"); },
                  {"Show Hint", "Hide true", "Answer true", "Show Revive", "Hide true", "Answer true"}},
             Case{"max earned", MediationTypes::Max, none, earned, earnedLog},
             Case{"max closed early", MediationTypes::Max, none, closedEarly, refused},
             Case{"max fails to show", MediationTypes::Max, [](LocalMax& sdk) { sdk.behaviour.failShows = true; }, one,
                  refused},
             Case{"max not ready",
                  MediationTypes::Max,
                  [](LocalMax& sdk) { sdk.behaviour.noFill = true; },
                  one,
                  {"Answer false"}},
             Case{"max two in one frame",
                  MediationTypes::Max,
                  none,
                  twoInOneFrame,
                  {"Show Hint", "Show Revive", "Hide false", "Answer false", "Hide true", "Answer true"}},
             Case{"lumaro earned", MediationTypes::Lumaro, none, earned, earnedLog},
             Case{"lumaro closed early", MediationTypes::Lumaro, none, closedEarly, refused},
             Case{"lumaro fails to show", MediationTypes::Lumaro, [](LocalMax& sdk) { sdk.behaviour.failShows = true; },
                  one, refused},
             Case{"lumaro not ready",
                  MediationTypes::Lumaro,
                  [](LocalMax& sdk) { sdk.behaviour.noFill = true; },
                  one,
                  {"Answer false"}},
             Case{"lumaro two in one frame",
                  MediationTypes::Lumaro,
                  none,
                  twoInOneFrame,
                  {"Show Hint", "Show Revive", "Hide false", "Answer false", "Hide true", "Answer true"}},
         }) {
        SCOPED_TRACE(test.name);
        Restart();
        log.clear();
        test.prepare(Sdk());
        Start(test.type);
        Wait(loadTime);
        // Added after Start and the load, so the log holds only what the requests cause.
        Listen();
        // The save is carried over a Restart, so the count of earlier cases is still in it. Only
        // the difference is compared below.
        const int watched = Ads().GetVorlaAdvertisementSave().RewardedWatched();
        // Raises the blocker to 1 beforehand. If an adapter then released it once too often or
        // once too little, the level would end at 0 or 2, and BlockerAtOne would tell both from 1.
        VorlaUi::Instance()->Block();
        test.act(*this);
        // Gives late events time to arrive, so that a second answer would show up in the log.
        Wait(1);
        EXPECT_EQ(log, test.expected);
        EXPECT_TRUE(BlockerAtOne());
        EXPECT_EQ(Sdk().Card(), nullptr);
        // A video counts as watched when it is shown, whether it is earned or not: 2 for two in
        // one frame, 0 when none was ready.
        const int shown =
            static_cast<int>(std::ranges::count_if(log, [](auto& line) { return line.starts_with("Show"); }));
        EXPECT_EQ(Ads().GetVorlaAdvertisementSave().RewardedWatched() - watched, shown);
    }
}

TEST_F(AdvertisementTest, TheRewardAnswersBeforeTheCardClosesAndTheCloseAddsNothing) {
    Start(MediationTypes::Lumaro);
    Wait(loadTime);
    Listen();
    Request();
    Frames();
    EXPECT_TRUE(VorlaUi::Instance()->IsBlocked());
    EXPECT_FALSE(Ads().IsRewardedReady()) << "the video on screen is no longer ready";
    // Together with the 0.2 seconds below this brackets the reward: nothing at 2.9 seconds, and
    // the hide and the answer by 3.1.
    Wait(2.9f);
    EXPECT_THAT(log, ElementsAre("Show Hint"));
    Wait(0.2f);
    EXPECT_THAT(log, ElementsAre("Show Hint", "Hide true", "Answer true"));
    // The blocker is released with the answer, while the card is still open.
    EXPECT_FALSE(VorlaUi::Instance()->IsBlocked());
    // The card closes after its request has been answered. The log must stay the same, or a reward
    // would be given twice.
    Card().ButtonClose();
    Wait(loadTime);
    EXPECT_THAT(log, ElementsAre("Show Hint", "Hide true", "Answer true"));
    EXPECT_TRUE(Ads().IsRewardedReady()) << "the next video loads as soon as this one is closed";
}

TEST_F(AdvertisementTest, TheCardKeepsItsCloseButtonAndLabelOffTheNotch) {
    // Set before the card is made. The top inset of 133 leaves 2267 of the 2400 pixels, and the
    // upper edge of both elements has to stay at or below that.
    host.display = {1080, 2400, {.bottom = 96, .top = 133}, 420};
    Frames();
    Start(MediationTypes::Lumaro);
    Wait(loadTime);
    Request();
    Frames();
    const SceneObject& card = *Card().GetObject();
    for (const char* corner : {"Close", "Sponsored"})
        EXPECT_LE(card.Search(corner)->GetRect()->WorldRect().Max().y, 2400 - 133) << corner;
    Card().ButtonClose();
}

TEST_F(AdvertisementTest, ListenersOfAShowFindTheVideoAlreadyCounted) {
    // This adapter answers within the request, so the three videos can follow one another without
    // waiting.
    Start(MediationTypes::None);
    Frames();
    std::vector<int> seen;
    // Reads the save inside the event itself. The listener sees 1 for the first video and not 0,
    // so the count is raised before the event.
    Ads().OnRewardedShow.Add(
        {this, [&](const std::string&) { seen.push_back(Ads().GetVorlaAdvertisementSave().RewardedWatched()); }});
    for (int video = 0; video < 3; ++video)
        Request();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(AdvertisementTest, WithoutAdapterOrVideoARequestIsRefusedAtOnceAndQuietly) {
    Listen();
    // No adapter has been started yet. The second request below finds an adapter, but its first
    // video has had no time to load. Both are answered within the call, without a Show, a blocker
    // or a counted video.
    Request();
    EXPECT_THAT(log, ElementsAre("Answer false"));
    EXPECT_FALSE(VorlaUi::Instance()->IsBlocked());
    Start(MediationTypes::Lumaro);
    Request();
    EXPECT_THAT(log, ElementsAre("Answer false", "Answer false")) << "nothing is announced before the next frame";
    EXPECT_EQ(Ads().GetVorlaAdvertisementSave().RewardedWatched(), 0);
}

TEST_F(AdvertisementTest, WithAdvertisementsRemovedNoInterstitialOrBannerAppears) {
    // Start also removes the advertisements, which is the state that this test needs.
    Start(MediationTypes::Lumaro);
    Wait(loadTime);
    int events = 0;
    // One counter serves the interstitial event and the change event, so the zero below covers
    // both.
    const Callback<const std::string&> count(this, [&](const std::string&) { ++events; });
    Ads().OnInterstitialShow.Add(count);
    Ads().OnNoAdsChange.Add({this, [&] { ++events; }});
    std::vector<bool> answers;
    // Both forms of the call have to answer. A refused interstitial that kept silent would leave
    // its caller waiting.
    Ads().ShowInterstitial({this, [&](bool value) { answers.push_back(value); }});
    Ads().ShowInterstitial(true, "Idle", {this, [&](bool value) { answers.push_back(value); }});
    // Sets the value that is already set, so OnNoAdsChange must not fire.
    Ads().SetNoAds(true, false);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(events, 0);

    // The wish for a banner is kept in the facade even though advertisements are removed, but it
    // reaches neither BannerState nor the screen.
    Wait(6);
    EXPECT_TRUE(Ads().IsBannerShouldBeDisplayed()) << "wished once initialized";
    EXPECT_FALSE(PerRun<BannerState>().isWished());
    EXPECT_FALSE(Ads().IsBannerDisplayed());

    // Asks for interstitials on idling and then leaves the run idle for 40 seconds, in which none
    // may appear or be counted.
    Ads().EnableIdleInterstitial("Idle");
    Wait(40);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Ads().GetVorlaAdvertisementSave().InterstitialWatched(), 0);
}

TEST_F(AdvertisementTest, AHeldFingerReachesTheFacadeFromItsFirstFrameToItsEnd) {
    Frames();
    const Handle<VorlaTouch> touch = VorlaTouch::Existing();
    // Stops the test here if there is no touch object, since the lines below use it.
    ASSERT_TRUE(touch) << "made for the facade";
    EXPECT_EQ(touch->onHeld.Count(), 1);
    // The touch object outlives the facade. The listener has to go with the facade, or a held
    // finger would call into an object that is gone.
    Ads().GetObject()->Destroy();
    Frames();
    EXPECT_EQ(touch->onHeld.Count(), 0);
}

TEST_F(AdvertisementTest, FailedLoadsWaitLongerEachTimeAndTheFirstOfEachFormatCarriesABid) {
    // The wait doubles with each failure and stops growing at the sixth: 2 seconds, then 32 for
    // the fifth, and 64 for the sixth and the ninth. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{MediationMax::BackOff(1), MediationMax::BackOff(5), MediationMax::BackOff(6),
                             MediationMax::BackOff(9)}),
                ElementsAre(2, 32, 64, 64));
    Sdk().behaviour.noFill = true;
    Start(MediationTypes::Max);
    // The cast holds because Start was called with the Max type just before. The reference is
    // valid for this run only.
    auto& max = static_cast<MediationMax&>(*Ads().GetMediation());
    Wait(loadTime);
    EXPECT_EQ(max.RewardedLoadRetry(), 1);
    EXPECT_EQ(PerRun<LocalAps>().RequestCount(), 3) << "interstitial, rewarded and banner";
    const std::string unit = ProjectSettings::Instance()->vorlaSdk.max.RewardedId();
    EXPECT_TRUE(Sdk().ExtrasOf(unit).contains("amazon_ad_error")) << "the shipped slots have no id";

    // The first retry comes after 2 seconds and the second after 4 more, with a second for each
    // load to fail. That makes three failures with the first load.
    Wait(2 + 1 + 4 + 1);
    EXPECT_EQ(max.RewardedLoadRetry(), 3);
    Sdk().behaviour.noFill = false;
    // The third failure waits 8 seconds, and one more is left for the load. It succeeds now, which
    // sets the retry count back to 0.
    Wait(8 + 1);
    EXPECT_EQ(max.RewardedLoadRetry(), 0);
    EXPECT_TRUE(Ads().IsRewardedReady());
    EXPECT_EQ(PerRun<LocalAps>().RequestCount(), 3) << "later loads ask for no bid";
}

TEST_F(AdvertisementTest, AShowThatThrowsIsRefusedAndOnlyTheMediationSdkAdapterReportsIt) {
    for (const MediationTypes type : {MediationTypes::Max, MediationTypes::Lumaro}) {
        Restart();
        log.clear();
        std::vector<std::string> designEvents;
        LMAnalyticsManager::Instance()->onDesignEvent.Add({this, [&](const LMDesignEvent& event) {
                                                               // Keeps only the error events and takes the value of
                                                               // their first field. The event must have one, since
                                                               // at(0) throws on an empty list.
                                                               if (event.id == "Error")
                                                                   designEvents.push_back(event.fields.at(0).second);
                                                           }});
        Start(type);
        Wait(loadTime);
        Listen();
        // Set after the load, so a video is ready and the failure comes from showing it.
        Sdk().behaviour.throwOnShow = true;
        Request();
        // Checked without any wait: the exception is caught within the request, and the caller
        // still gets its answer and the blocker its release.
        EXPECT_THAT(log, ElementsAre("Show Hint", "Hide false", "Answer false"));
        EXPECT_FALSE(VorlaUi::Instance()->IsBlocked());
        EXPECT_EQ(TakeErrors().size(), 1u);
        if (type == MediationTypes::Max)
            EXPECT_THAT(designEvents, ElementsAre("UserQuitBeforeEndingAd"));
        else
            EXPECT_THAT(designEvents, IsEmpty());
    }
}

TEST_F(AdvertisementTest, PaidImpressionsAddUpInTheSavedLifetimeValue) {
    VorlaSdk::Instance()->Firebase().Initialize();
    FirebaseSdk::Get().SetAnalyticsCollectionEnabled(true);
    LMFirebase::Instance()->InitializationComplete(true);
    Start(MediationTypes::Max);
    Wait(loadTime);
    for (int video = 0; video < 2; ++video) {
        Request();
        // Closed before the reward. The impression is paid all the same, so the revenue of both
        // videos is added.
        Wait(0.5f);
        Card().ButtonClose();
        Wait(loadTime);
    }
    EXPECT_NEAR(Ads().GetVorlaAdvertisementSave().Ltv(), 2 * Sdk().behaviour.revenue, 1e-6);
    const std::vector<std::string> events = Lines(PerRun<LocalFirebase>().Events());
    // Two videos write two events each, the general one first and then the custom one. Stopping on
    // another count keeps the indexes below in range.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[0], HasSubstr(R"("event":"ad_impression")"));
    EXPECT_THAT(events[1], HasSubstr(R"("event":"custom_ad_impression")"));
    EXPECT_THAT(events[1], HasSubstr(R"("parameters":{"ad_platform":"AppLovin","ad_source":"House",)"
                                     R"("ad_unit_name":"","ad_format":"REWARD","value":0.012,"currency":"USD"})"));
    Frames();
    // The sum and the count are read again in a new run, which shows that they were saved and not
    // only held in memory.
    Restart();
    Frames();
    EXPECT_NEAR(Ads().GetVorlaAdvertisementSave().Ltv(), 2 * Sdk().behaviour.revenue, 1e-6);
    EXPECT_EQ(Ads().GetVorlaAdvertisementSave().RewardedWatched(), 2);
}

} // namespace
} // namespace topsix
