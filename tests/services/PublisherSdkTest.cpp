/*
 * Checks the publisher SDK's parts that need no server: remote values and their defaults, the
 * pre-prompt window, event ids, module completion, locale events and rewarded videos. Tests act on
 * the singletons directly and observe them through callbacks, logged messages and the design
 * events passing through LMAnalyticsManager. Rewarded videos run against a fake network, with the
 * test itself firing the events that a real one would send.
 */
#include "framework/localization/Localization.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMCustomPrePopup.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationManager.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PublisherSdkTest : public FrameworkTest {
protected:
    // Starts the recording, so it must precede the action under test. The events are read from
    // designEvents, which fills as they are sent; the listener shares ownership of that list.
    std::vector<LMDesignEvent> DesignEvents() {
        auto events = std::make_shared<std::vector<LMDesignEvent>>();
        LMAnalyticsManager::Instance()->onDesignEvent.Add(
            {this, [events](const LMDesignEvent& event) { events->push_back(event); }});
        designEvents = events;
        return {};
    }

    std::shared_ptr<std::vector<LMDesignEvent>> designEvents;
};

TEST_F(PublisherSdkTest, RemoteValuesKeepTheirFirstDefaultAndReadAsTheirType) {
    LMRemoteConfig::AddDefaultValue("GdprType", 12);
    // The second default is refused with a log message and 12 stays in force.
    LMRemoteConfig::AddDefaultValue("GdprType", 3);
    EXPECT_TRUE(WasLogged("Default value already added to the dictionary."));
    LMRemoteConfig::AddDefaultValue("GdprBeforeAtt", 0);
    LMRemoteConfig::AddDefaultValue("Ratio", 0.5);
    // An override changes only a key that already has a default; it does not create one, as the
    // failed read of Absent below confirms.
    LMRemoteConfig::OverrideDefaultValue("Absent", "4");
    EXPECT_TRUE(WasLogged("Can't override default because it doesn't exists in the dictionary."));
    LMRemoteConfig::AddDefaultValue("", 1);
    EXPECT_TRUE(WasLogged("ValuesDictionary or key is null"));

    EXPECT_EQ(LMRemoteConfig::GetIntValue("GdprType"), 12);
    EXPECT_FALSE(LMRemoteConfig::GetBooleanValue("GdprBeforeAtt"));
    EXPECT_EQ(LMRemoteConfig::GetFloat("Ratio"), 0.5f);
    // The three refusals above are logged but do not count as errors, unlike the two failed reads
    // that follow.
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(LMRemoteConfig::GetIntValue("Absent"), -1);
    // 0.5 is not read as an integer: the answer is -1 and an error, the same as for a missing key.
    EXPECT_EQ(LMRemoteConfig::GetIntValue("Ratio"), -1);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(LMRemoteConfig::CurrentABTest(), "No current A/B Test running.");
}

TEST_F(PublisherSdkTest, ThePrePromptShowsTheWindowItsRemoteValuePicksAndCompletesWhenThePlayerGoesOn) {
    Build("components: [VorlaUi]");
    DesignEvents();
    LMCustomPrePopup& module = *LMCustomPrePopup::Instance();
    module.SetUp();
    EXPECT_EQ(LMRemoteConfig::GetIntValue(LMCustomPrePopup::displayKey), 0);
    // The list holds one window: any other index falls back to the first.
    LMRemoteConfig::OverrideDefaultValue(LMCustomPrePopup::displayKey, "2");
    module.Show();
    Frames();
    EXPECT_TRUE(WasLogged("Invalid index for prepopup : 2"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    AttPrePopup& window = *AttPrePopup::Instance();
    EXPECT_TRUE(window.IsShownOrAlmost());
    ASSERT_EQ(designEvents->size(), 1u);
    EXPECT_EQ((*designEvents)[0].id, "ATTPrePopupDisplay");
    // The event carries 0, not the 2 that was asked for.
    EXPECT_EQ((*designEvents)[0].value, 0);
    // Showing the window is not enough; the module stays incomplete until the player continues.
    EXPECT_FALSE(module.IsInitializationComplete());

    window.ButtonContinue();
    Frames();
    EXPECT_FALSE(window.IsShownOrAlmost());
    EXPECT_TRUE(module.IsInitializationComplete());
}

TEST_F(PublisherSdkTest, EventIdsJoinTheirPartsWithColons) {
    EXPECT_EQ(LMAnalytics::CreateEventId({"reward", "Hint", "succeeded"}), "reward:Hint:succeeded");
    EXPECT_EQ(LMAnalytics::CreateEventId({"Hint"}), "Hint");
    EXPECT_EQ(LMAnalytics::CreateEventId({}), "");
}

TEST_F(PublisherSdkTest, AModuleCompletesOnceAndTellsWhoeverListensEvenLater) {
    DesignEvents();
    LMMediationManager& module = *LMMediationManager::Instance();
    std::vector<bool> heard;
    LMMediation::Callbacks().OnInitialized.Add({this, [&](bool success) { heard.push_back(success); }});
    module.StartInitialization();
    module.InitializationComplete(true);
    // The second completion is rejected with an error and leaves the first result standing, so the
    // listener added afterwards is told true at once. The early listener is not called again,
    // which keeps the list at two, and only one design event is sent.
    module.InitializationComplete(false);
    LMMediation::Callbacks().OnInitialized.Add({this, [&](bool success) { heard.push_back(success); }});
    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("[LM Mediation] End of initialization has already")));
    ASSERT_EQ(designEvents->size(), 1u);
    EXPECT_TRUE(designEvents->front().id.starts_with("InitialisationComplete:Mediation:"));
    EXPECT_THAT(designEvents->front().fields[1], Pair("success", "True"));
}

TEST_F(PublisherSdkTest, AChangeOfLocaleSendsTheDeviceLanguageAndRegion) {
    DesignEvents();
    Localization::Instance()->SetLocale(Localization::Instance()->Locales().back(), true);
    ASSERT_EQ(designEvents->size(), 2u);
    EXPECT_EQ((*designEvents)[0].id, "Device_language");
    EXPECT_EQ((*designEvents)[1].id, "Device_region");
    EXPECT_THAT((*designEvents)[0].fields,
                ElementsAre(Pair("value", Localization::Instance()->CurrentLocale()->language)));
}

/// Ready while told so; reports only what a test makes it report.
class FakeNetwork : public LMMediationNetwork {
public:
    bool ready = true;
    // Counts the calls that reach the network, so a test can tell a refused video from one that
    // was shown.
    int shows = 0;

    bool IsReady(LMAdType, const std::string&) const override { return ready; }
    void Show(LMAdType, const std::string&, const std::string&) override { ++shows; }
    void Hide(LMAdType) override {}
};

TEST_F(PublisherSdkTest, ARewardedVideoIsAnsweredExactlyOnce) {
    auto owned = std::make_unique<FakeNetwork>();
    // Taken before ownership moves to the manager, so the test can still steer and inspect the
    // network; it is valid as long as the manager keeps that object.
    FakeNetwork& network = *owned;
    LMMediationManager::Instance()->network = std::move(owned);
    LMMediationCallbacks& callbacks = LMMediation::Callbacks();
    std::vector<bool> answers;
    const Callback<bool> answer{this, [&](bool value) { answers.push_back(value); }};
    const LMAdInfo info;

    // A reward followed by the dismissal gives a single true. The next video is dismissed without
    // a reward and gives false, so the earlier reward has not carried over. A failure to display
    // also counts as false.
    LMMediation::ShowRewarded(answer, "Hint");
    callbacks.OnRewardReceived.Invoke("unit", info);
    callbacks.Rewarded.OnDismissed.Invoke("unit", info);
    LMMediation::ShowRewarded(answer, "Hint");
    callbacks.Rewarded.OnDismissed.Invoke("unit", info);
    LMMediation::ShowRewarded(answer, "Hint");
    callbacks.Rewarded.OnFailedToDisplay.Invoke("unit", "gone");
    EXPECT_THAT(answers, ElementsAre(true, false, false));

    // Two in one frame: the one event that ends the video answers both.
    answers.clear();
    LMMediation::ShowRewarded(answer, "Hint");
    LMMediation::ShowRewarded(answer, "Revive");
    callbacks.Rewarded.OnDismissed.Invoke("unit", info);
    // Nobody is waiting any more, so a repeated dismissal must not add an answer.
    callbacks.Rewarded.OnDismissed.Invoke("unit", info);
    EXPECT_THAT(answers, ElementsAre(false, false));
    // Three videos above and these two make five; both requests reached the network although one
    // event answered them.
    EXPECT_EQ(network.shows, 5);

    answers.clear();
    network.ready = false;
    // With no video ready the answer is false at once, without waiting for an event, and the count
    // stays at five because Show is not called.
    LMMediation::ShowRewarded(answer, "Hint");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(network.shows, 5);
}

} // namespace
} // namespace topsix
