/*
 * Plays the consent flow from the location lookup to the stored answer. Raising the remote values'
 * OnInitialized starts the flow: a LoopbackServer tells the country, and then either GdprCustom
 * shows or the flow ends without it. The tests press the buttons by calling their methods and
 * compare three views of the outcome: the live status, the stored preferences and the GdprResult
 * event. NextRun restarts the game on the same storage to show what is kept. The last tests cover
 * the jurisdiction and the popups that stand apart from this flow.
 */
#include "ServiceTest.h"
#include "engine/core/RunPreferences.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/core/saves/SaveUtility.h"
#include "framework/ui/screens/VorlaUi.h"
#include "match/game/Game.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/popups/RestartPopup.h"
#include "platform/Preferences.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/geoip/GeoIp.h"
#include "services/geoip/GeoIpCache.h"
#include "services/privacy/AttPrePopup.h"
#include "services/privacy/GdprCustom.h"
#include "services/privacy/GdprPopup.h"
#include "services/privacy/GdprPopupAreYouSure.h"
#include "services/privacy/GdprPopupWithSettings.h"
#include "services/privacy/MenuPrivacySettings.h"
#include "services/privacy/VorlaAppPrivacy.h"
#include "services/privacy/VorlaAppPrivacySave.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/LocalFirebase.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

namespace topsix {
namespace {

using Reply = LoopbackServer::Reply;

// The part of the location service's answer that the flow decides by.
std::string Place(const std::string& country, const std::string& region) {
    return R"({"countryCode":")" + country + R"(","region":")" + region + R"("})";
}

const std::string france = Place("FR", "IDF"), california = Place("US", "CA"), newYork = Place("US", "NY");

/// A start of the game as far as consent goes: the form's screens, the location service on this machine, the
/// remote values final at once.
class ConsentTest : public ServiceTest {
protected:
    // The server is a member, so it is already running when the body asks for its address.
    ConsentTest() { Prepare(); }

    // Repeated after every restart, because the settings, screens and listeners belong to one run.
    void Prepare() {
        // Values are given as source text, so a string brings its own quotes and the timeout does
        // not. The key is joined to the end of this address.
        Assets::Override("Lumaro/LMCustomGDPRSettings", "localisationUrl", '"' + server.Address("/json/?key=") + '"');
        Assets::Override("Lumaro/LMCustomGDPRSettings", "localisationKey", "pub1icKey");
        // Shorter than the three seconds that RunUntil allows, so a silent server ends as a failed
        // lookup and not as a test that gave up.
        Assets::Override("Lumaro/LMCustomGDPRSettings", "timeout", "1");
        Build(R"(components: [VorlaUi]
children:
  - use: screens/MenuPrivacySettings
  - use: screens/RestartPopup
  - use: screens/GdprCustom
  - use: screens/GdprPopupAreYouSure
  - use: screens/GdprPopup
  - use: screens/GdprPopupWithSettings
  - use: screens/AttPrePopup
)");
        // Lets the screens start before the manager is set up and may look for them.
        Frames();
        // As the publisher SDK does when it starts its modules.
        LMGDPRManager::Instance()->SetUp();
        updates = 0;
        LMUserConsent::GDPRCallbacks().OnConsentUpdated.Add({this, [this](const LMGDPRStatus&) { ++updates; }});
        // Other design events pass through the same callback, so they are sorted out by id.
        LMAnalyticsManager::Instance()->onDesignEvent.Add({this, [this](const LMDesignEvent& event) {
                                                               if (event.id == "GdprResult")
                                                                   results.push_back(event);
                                                           }});
    }

    /// Lets the remote values be final, and runs frames until the consent flow has ended or its form is up.
    void RunFlow(const std::string& place) { RunFlow(LoopbackServer::Response{.body = place}); }
    void RunFlow(LoopbackServer::Response answer) {
        // The answer must be in place first, since raising the callback sets off the request.
        server.Answer(std::move(answer));
        LMRemoteConfig::Callbacks().OnInitialized.Raise(false);
        // The flow has two outcomes, ended or waiting for the player, and either one stops the
        // wait.
        RunUntil([] { return LMUserConsent::OnComplete().HasReported() || Form().IsShownOrAlmost(); });
    }
    /// Runs frames until the flow has come that far, or a few seconds have passed.
    void RunUntil(const std::function<bool()>& far) {
        // Goes by real time, not the host's clock, because the server answers from outside the
        // frames. On giving up it returns like any other time, so the caller must check what was
        // reached.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!far() && std::chrono::steady_clock::now() < giveUp) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more round of frames, for whatever follows from the condition that was just met.
        Frames();
    }

    void NextRun() {
        // Drops the events of the last run, so a test counts those of the new one. The server
        // stays, and so does what was saved.
        results.clear();
        Restart();
        Prepare();
    }

    static GdprCustom& Form() { return *GdprCustom::Instance(); }
    // Searches the form by object name; the name must exist there, as the result is used
    // unchecked.
    static Toggle& Switch(const char* name) {
        return *GdprCustom::Instance()->GetObject()->Search(name)->GetComponent<Toggle>();
    }
    static bool Ended() { return LMUserConsent::OnComplete().HasReported(); }
    static const LMGDPRStatus& Status() { return LMUserConsent::GdprStatus(); }
    // The order is analytics, advertising, age. Stored has another order: answered, consent,
    // analytics.
    static std::tuple<bool, bool, bool> Flags(const LMGDPRStatus& status) {
        return {status.AnalyticsAccepted, status.TargetedAdvertisingAccepted, status.IsAboveAgeLimit};
    }
    /// The stored answer: answered, consent and analytics, -1 where a key is absent.
    static std::tuple<int, int, int> Stored() {
        const platform::Preferences& preferences = RunPreferences();
        // Tells an absent key from a stored 0, which is a refusal.
        const auto read = [&](const char* key) { return preferences.Has(key) ? preferences.GetInt(key) : -1; };
        return {read(LMGDPRManager::answeredKey), read(LMGDPRManager::consentKey), read(LMGDPRManager::analyticsKey)};
    }

    LoopbackServer server;
    int updates = 0;
    std::vector<LMDesignEvent> results;
};

TEST_F(ConsentTest, BeforeTheFlowEveryFlagReadsTrueAndTheLocationIsAskedWithThePublishersKey) {
    // Nothing was asked or stored yet, so this is the starting value and not an answer.
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));
    RunFlow(newYork);
    ASSERT_EQ(server.Targets(), std::vector<std::string>{"/json/?key=pub1icKey"});
    // The key belongs in the request but must not appear in the log.
    EXPECT_FALSE(WasLogged("pub1icKey"));
}

TEST_F(ConsentTest, WhereTheLawAsksTheFormShowsAndElsewhereFullConsentIsGivenWithoutIt) {
    struct Case {
        std::string place;
        bool form;
    };
    // New York has to come last: its full consent is stored, and a later start would find that
    // answer and show no form.
    for (const Case& each : {Case{france, true}, Case{california, true}, Case{newYork, false}}) {
        SCOPED_TRACE(each.place);
        NextRun();
        RunFlow(each.place);
        EXPECT_EQ(Form().IsShownOrAlmost(), each.form);
        EXPECT_EQ(Ended(), !each.form);
        if (!each.form) {
            EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));
            // Consent given without a form is stored like one given by hand.
            EXPECT_EQ(Stored(), std::make_tuple(1, 1, 1));
            ASSERT_EQ(results.size(), 1u);
        }
    }
}

TEST_F(ConsentTest, AFormDueAtTheStartWaitsForTheEndOfTheMatchUnderWay) {
    // A match needs the player, and the player's look.
    Game::Instance()->LoadRecords();
    Build("components: [SkinManager: {skinLibraries: [skins/SkinLibrary]}]");
    SkinManager::Instance()->Initialize();
    Matches::MatchManager& matches = *Matches::MatchManager::Instance();
    matches.LoadMatch(*matches.GetMatchTemplate());
    // Does by hand what RunFlow does, because RunFlow would wait for the form or the end, and
    // neither may come during a match.
    server.Answer({.body = france});
    LMRemoteConfig::Callbacks().OnInitialized.Raise(false);
    // Waits for the place to be known; only then does the missing form show that the match holds
    // it back.
    RunUntil([] { return !LMUserConsent::Location().countryCode.empty(); });
    ASSERT_EQ(LMUserConsent::Location().countryCode, "FR");
    Frames();
    EXPECT_FALSE(Form().IsShownOrAlmost());
    // Holding the form back must not pass for consent: the flow stays open.
    EXPECT_FALSE(Ended());

    const Ref<Matches::Match> ended = matches.UnloadMatch();
    Frames();
    // No new lookup is needed; the form comes with the frames after the match.
    EXPECT_TRUE(Form().IsShownOrAlmost());
    Form().ButtonAcceptAll();
    Frames();
    EXPECT_TRUE(Ended());
}

TEST_F(ConsentTest, AcceptingAllIsKeptAndTheNextStartShowsNothing) {
    RunFlow(france);
    ASSERT_TRUE(Form().IsShownOrAlmost());
    // The form opens with analytics off, so consent takes an act of the player.
    EXPECT_FALSE(Switch("AnalyticsToggle").IsOn());
    Form().ButtonAcceptAll();
    // A second press before the next frame must not answer again; the single result below shows
    // it.
    Form().ButtonAcceptAll();
    Frames();
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(Form().AcceptAll());
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));
    EXPECT_EQ(Stored(), std::make_tuple(1, 1, 1));
    ASSERT_EQ(results.size(), 1u);
    // The fields are compared in order, and booleans are sent as "True" and "False".
    EXPECT_EQ(results[0].fields, (LMEventFields{{"TargetedAdvertisingAccepted", "True"},
                                                {"AnalyticsAccepted", "True"},
                                                {"IsAboveAgeLimit", "True"}}));
    // The answer also reaches VorlaAppPrivacy, which the rest of the game asks.
    EXPECT_TRUE(VorlaAppPrivacy::Instance()->IsPrivacySetted());

    NextRun();
    // France would ask, but the stored answer stands in for the form and brings back all three
    // flags.
    RunFlow(france);
    EXPECT_FALSE(Form().IsShownOrAlmost());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));
}

TEST_F(ConsentTest, SomethingLeftOffAsksFirstAndBackKeepsTheFormAsItWas) {
    RunFlow(france);
    Form().ButtonSettings();
    // Analytics and advertising are on and the age condition stays off, which is enough to bring
    // up the question.
    Switch("AnalyticsToggle").SetOn(true);
    Switch("MarketToggle").SetOn(true);
    Form().ButtonAccept();
    Frames();
    GdprPopupAreYouSure& sure = *GdprPopupAreYouSure::Instance();
    ASSERT_TRUE(sure.IsShownOrAlmost());
    sure.ButtonBack();
    Frames();
    EXPECT_FALSE(sure.IsShownOrAlmost());
    EXPECT_TRUE(Form().IsShownOrAlmost());
    // Back returns to the form with the switches as they were set, not as they were at the
    // opening.
    EXPECT_TRUE(Switch("MarketToggle").IsOn());
    EXPECT_FALSE(Switch("AgeToggle").IsOn());
    EXPECT_FALSE(Ended());

    // With the age condition left off, advertising counts as refused, and the next start asks again.
    Form().ButtonAccept();
    Frames();
    sure.ButtonUnderstand();
    // Back after the answer comes too late and must not reopen the form.
    sure.ButtonBack();
    Frames();
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(Form().IsShownOrAlmost());
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, false));
    // Consent is stored as advertising and age together: true and false give 0. Analytics does not
    // depend on age and keeps its 1.
    EXPECT_EQ(Stored(), std::make_tuple(1, 0, 1));

    NextRun();
    RunFlow(france);
    // Answered is 1, yet with consent at 0 the form returns.
    EXPECT_TRUE(Form().IsShownOrAlmost());
    // The switch follows the stored refusal, although it was on when the player accepted.
    EXPECT_FALSE(Switch("MarketToggle").IsOn());
}

TEST_F(ConsentTest, ARefusalOfAnalyticsOutlivesTheStart) {
    RunFlow(france);
    Form().ButtonSettings();
    // All but analytics, the reverse of the case above: consent is stored as 1.
    Switch("MarketToggle").SetOn(true);
    Switch("AgeToggle").SetOn(true);
    Form().ButtonAccept();
    Frames();
    GdprPopupAreYouSure::Instance()->ButtonUnderstand();
    Frames();
    EXPECT_EQ(Stored(), std::make_tuple(1, 1, 0));
    EXPECT_FALSE(VorlaAppPrivacy::Instance()->ConsentAnalytics());

    NextRun();
    RunFlow(france);
    // A refusal of analytics alone is a full answer, so the next start does not ask again but
    // applies it.
    EXPECT_FALSE(Form().IsShownOrAlmost());
    EXPECT_EQ(Flags(Status()), std::make_tuple(false, true, true));
    // An answer read from storage is reported as well, once in the new run.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].fields[1].second, "False");
}

TEST_F(ConsentTest, AFailedLocationKeepsAnEarlierAnswerAndGrantsNothingWithoutOne) {
    // The first failure is an answer with status 503, the second no answer until the timeout of
    // one second.
    for (const Reply failure : {Reply::Answer, Reply::Silence}) {
        NextRun();
        RunFlow({.reply = failure, .status = 503, .body = "busy"});
        ASSERT_TRUE(Ended());
        EXPECT_FALSE(Form().IsShownOrAlmost());
        // Without a place or an earlier answer, the flow ends with everything refused, though the
        // flags read true before it.
        EXPECT_EQ(Flags(Status()), std::make_tuple(false, false, false));
        // Nothing is stored, so a later start with a working lookup can still ask.
        EXPECT_EQ(Stored(), std::make_tuple(-1, -1, -1));
        EXPECT_TRUE(WasLogged("An error happened when trying to get country code : "));
    }

    NextRun();
    // Gives the earlier answer that the next start falls back on when its lookup fails.
    RunFlow(newYork);
    EXPECT_FALSE(LMGDPRManager::Instance()->AsksConsent());
    NextRun();
    RunFlow({.status = 500});
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));
    EXPECT_EQ(Stored(), std::make_tuple(1, 1, 1));
    EXPECT_FALSE(LMGDPRManager::Instance()->AsksConsent());

    // Placed under the GDPR in an earlier run, the player keeps the way to the privacy page without a network.
    const Ref<VorlaAppPrivacySave> placed = VorlaAppPrivacySave::Create(VorlaAppPrivacySave::recordName);
    placed->privacyVersion = VorlaAppPrivacy::privacyVersion;
    placed->privacyType = PrivacyTypes::Gdpr;
    placed->Save();
    // The save is written in the background, so it must be on disk before the restart reads it.
    SaveUtility::FinishWrites();
    NextRun();
    RunFlow({.status = 500});
    EXPECT_TRUE(LMGDPRManager::Instance()->AsksConsent());
}

TEST_F(ConsentTest, ThePrivacyPageReopensTheAnswerAndKeepsAChangeAtOnce) {
    RunFlow(france);
    Form().ButtonAcceptAll();
    Frames();
    MenuPrivacySettings& page = *MenuPrivacySettings::Instance();
    RestartPopup& restart = *RestartPopup::Instance();

    // A cancel leaves everything as it was, and still tells that the form is done.
    const int updatesBefore = updates;
    page.ButtonPrivacy();
    Frames();
    ASSERT_TRUE(Form().IsShownOrAlmost());
    // Reopened, the form shows the kept answer and offers Cancel.
    EXPECT_TRUE(Switch("AnalyticsToggle").IsOn());
    EXPECT_TRUE(Form().GetObject()->Search("Cancel")->IsActive());
    Form().ButtonCancel();
    Frames();
    EXPECT_EQ(updates, updatesBefore + 1);
    // Nothing changed, so no restart is asked for.
    EXPECT_FALSE(restart.IsShownOrAlmost());
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));

    // Advertising alone refused: one restart popup, and the answer is kept for the next start.
    page.ButtonPrivacy();
    Frames();
    Form().ButtonSettings();
    // The other two switches still stand on from the first answer, so this is the single change.
    Switch("MarketToggle").SetOn(false);
    Form().ButtonAccept();
    Frames();
    GdprPopupAreYouSure::Instance()->ButtonUnderstand();
    Frames();
    EXPECT_TRUE(restart.IsShownOrAlmost());
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, false, true));
    // Analytics stays at 1 while consent falls to 0, already in this run and before any restart.
    EXPECT_EQ(Stored(), std::make_tuple(1, 0, 1));
    EXPECT_FALSE(VorlaAppPrivacy::Instance()->ConsentMarketing());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ConsentTest, EventsWaitForTheFlowAndLeaveOnlyWithAnalyticsAccepted) {
    struct Case {
        bool analytics;
        std::size_t lines;
    };
    // With analytics refused both queued events are dropped; accepted, both leave in the order
    // they were made.
    for (const Case& each : {Case{false, 0}, Case{true, 2}}) {
        SCOPED_TRACE(each.analytics);
        // Each case a player never asked before.
        for (const char* key : {LMGDPRManager::answeredKey, LMGDPRManager::consentKey, LMGDPRManager::analyticsKey})
            RunPreferences().Delete(key);
        // The deletions must be saved, or the restart would bring back the answer of the case
        // before.
        RunPreferences().Save();
        NextRun();
        // Fetched after NextRun, because the object belongs to the run.
        LocalFirebase& firebase = PerRun<LocalFirebase>();
        // One event is made before the SDK starts and one after it but before consent, so both
        // kinds of waiting are covered.
        VorlaAnalytics::Instance()->EventCustom("Before_sdks").Send();
        VorlaSdk::Instance()->Firebase().Initialize();
        VorlaAnalytics::Instance()->EventCustom("Before_consent").Send();
        RunFlow(france);
        Form().ButtonSettings();
        Switch("AnalyticsToggle").SetOn(each.analytics);
        Switch("MarketToggle").SetOn(true);
        Switch("AgeToggle").SetOn(true);
        Form().ButtonAccept();
        Frames();
        // With everything on the form closes at once; with something off it waits for this answer.
        if (!each.analytics)
            GdprPopupAreYouSure::Instance()->ButtonUnderstand();
        Frames();
        ASSERT_TRUE(Ended());
        // The analytics modules start after the flow; their first one lets the queued events leave.
        LMFirebase::Instance()->callbacks.OnInitialized.Raise(true);
        const std::vector<std::string> lines = Lines(firebase.Events());
        ASSERT_EQ(lines.size(), each.lines);
        if (each.lines) {
            EXPECT_THAT(lines[0], testing::HasSubstr("Before_sdks"));
            EXPECT_THAT(lines[1], testing::HasSubstr("Before_consent"));
        }
    }
}

TEST_F(ConsentTest, TheJurisdictionIsDecidedOnceFromThePlaceAndKept) {
    // The region matters within the United States: California has its own law here, New York none.
    // Switzerland is in Europe but does not count under the GDPR.
    EXPECT_EQ(VorlaAppPrivacy::Classify("FR", ""), PrivacyTypes::Gdpr);
    EXPECT_EQ(VorlaAppPrivacy::Classify("US", "CA"), PrivacyTypes::Ccpa);
    EXPECT_EQ(VorlaAppPrivacy::Classify("US", "NY"), PrivacyTypes::None);
    EXPECT_EQ(VorlaAppPrivacy::Classify("CH", ""), PrivacyTypes::None);

    // Two failures, then the place of the last run.
    const Ref<GeoIpCache> cache = GeoIpCache::Create(GeoIpCache::recordName);
    cache->countryCode = "FR";
    cache->cacheAt = 1;
    // This is the place that a last run would have left behind.
    cache->Save();
    SaveUtility::FinishWrites();
    // Two failures leave the jurisdiction open; a third would settle it as undefined, as the next
    // test shows.
    GeoIp::WhenRequestFail().Invoke();
    GeoIp::WhenRequestFail().Invoke();
    VorlaAppPrivacy& privacy = *VorlaAppPrivacy::Instance();
    EXPECT_FALSE(privacy.IsPrivacyTypeSet());
    // Built after the failures and the cache, so that Initialize finds the saved place and decides
    // from it.
    Build("use: templates/services/geo_ip");
    GeoIp::Instance()->Initialize();
    ASSERT_TRUE(privacy.IsPrivacyTypeSet());
    EXPECT_EQ(privacy.PrivacyType(), PrivacyTypes::Gdpr);
    // Nothing answered yet: no marketing under the GDPR.
    EXPECT_FALSE(privacy.ConsentMarketing());

    // The next start knows it before any place.
    NextRun();
    EXPECT_TRUE(VorlaAppPrivacy::Instance()->IsPrivacyTypeSet());
    EXPECT_EQ(VorlaAppPrivacy::Instance()->PrivacyType(), PrivacyTypes::Gdpr);
}

TEST_F(ConsentTest, ThreeFailedLookupsLeaveTheJurisdictionUndefinedForGood) {
    VorlaAppPrivacy& privacy = *VorlaAppPrivacy::Instance();
    for (int failure = 0; failure < 3; ++failure)
        GeoIp::WhenRequestFail().Invoke();
    ASSERT_TRUE(privacy.IsPrivacyTypeSet());
    // Reports a place after the third failure. The decision has been made, so it stays Undefined,
    // and the next run keeps it.
    GeoIp::WhenSet().Done();
    EXPECT_EQ(privacy.PrivacyType(), PrivacyTypes::Undefined);
    NextRun();
    EXPECT_EQ(VorlaAppPrivacy::Instance()->PrivacyType(), PrivacyTypes::Undefined);
}

TEST_F(ConsentTest, ThePlainPopupsWaitForEverySwitchAndAnswerOnce) {
    int answers = 0;
    GdprPopup& popup = *GdprPopup::Instance();
    popup.SetContinueCallback({this, [&answers] { ++answers; }});
    popup.Show();
    Frames();
    SceneObject& root = *popup.GetObject();
    // Looks the button up at each call, so it tells the state after the latest switch.
    const auto usable = [&root] { return root.Search("Continue")->GetComponent<Button>()->interactable; };
    EXPECT_FALSE(usable());
    for (const char* name : {"AnalyticsToggle", "MarketToggle", "AgeToggle"})
        root.Search(name)->GetComponent<Toggle>()->SetOn(true);
    EXPECT_TRUE(usable());
    // Switching one off again locks the button, so it follows the present state and not that each
    // was once on.
    root.Search("AgeToggle")->GetComponent<Toggle>()->SetOn(false);
    EXPECT_FALSE(usable());
    root.Search("AgeToggle")->GetComponent<Toggle>()->SetOn(true);
    popup.ButtonContinue();
    popup.ButtonContinue();
    AttPrePopup& att = *AttPrePopup::Instance();
    // Adds 10 where the first popup adds 1, so one sum tells them apart: 11 is one answer from
    // each, and a repeated one would give 12 or 21.
    att.SetContinueCallback({this, [&answers] { answers += 10; }});
    att.ButtonContinue();
    att.ButtonContinue();
    EXPECT_EQ(answers, 11);
}

TEST_F(ConsentTest, TheScreenFormAnswersItsCallerOnceAndLeavesTheConsentAsItIs) {
    GdprPopupWithSettings& popup = *GdprPopupWithSettings::Instance();
    const auto on = [&popup](const char* name) {
        return popup.GetObject()->Search(name)->GetComponent<Toggle>()->IsOn();
    };
    std::vector<std::tuple<bool, bool, bool>> answers;
    // Opens with analytics on, marketing off and age on; the cancel button is what differs between
    // the two calls.
    const auto open = [&](bool cancel) {
        popup.InitializePopup(true, false, true, cancel, {this, [&answers](bool analytics, bool marketing, bool hide) {
                                                              answers.emplace_back(analytics, marketing, hide);
                                                          }});
        Frames();
    };

    open(true);
    EXPECT_TRUE(popup.IsShownOrAlmost());
    EXPECT_EQ(std::make_tuple(on("AnalyticsToggle"), on("MarketToggle"), on("AgeToggle")),
              std::make_tuple(true, false, true));
    EXPECT_TRUE(popup.GetObject()->Search("Cancel")->IsActive());
    popup.ButtonSettings();
    // Changed before the cancel, so that the answer shows whether the old value or the switch is
    // passed on.
    popup.GetObject()->Search("AnalyticsToggle")->GetComponent<Toggle>()->SetOn(false);
    popup.ButtonCancel();
    // The caller has been answered, so this press must add nothing.
    popup.ButtonAcceptAll();
    Frames();
    EXPECT_FALSE(popup.IsShownOrAlmost());

    // Something left off asks first; the answer carries the switches and hides at once.
    open(false);
    EXPECT_FALSE(popup.GetObject()->Search("Cancel")->IsActive());
    // Marketing is still off, so accepting leads to the question first.
    popup.ButtonAccept();
    Frames();
    GdprPopupAreYouSure& sure = *GdprPopupAreYouSure::Instance();
    ASSERT_TRUE(sure.IsShownOrAlmost());
    sure.ButtonUnderstand();
    Frames();
    EXPECT_FALSE(popup.IsShownOrAlmost());
    // The cancel answers with the values it was opened with, analytics still true, and hide false.
    // The accept passes the switches with hide true.
    EXPECT_EQ(answers, (std::vector<std::tuple<bool, bool, bool>>{{true, false, false}, {true, false, true}}));
    // This form hands its answer to the caller alone: the status reads as it did at the start, and
    // no update was raised.
    EXPECT_EQ(Flags(Status()), std::make_tuple(true, true, true));
    EXPECT_EQ(updates, 0);
}

} // namespace
} // namespace topsix
