/*
 * Starts the game's scene repeatedly on one data folder and checks what a start makes of what it
 * finds there: first-run steps, the session count, and whether an interrupted match is offered
 * again. A new start follows a fixed order: pending writes are finished, the run is restarted, the
 * scene is loaded and given a second. The tests of the offer first leave a snapshot, either
 * written by hand or saved from a match in play, then launch and answer the popup. Analytics lines
 * gathered over the starts show what was reported. The choice of language and the result of a
 * saved match are checked without loading the scene.
 */
#include "match/game/Game.h"

#include "engine/core/RunPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/pointers/Reach.h"
#include "framework/build/ProjectSettings.h"
#include "framework/core/saves/SaveUtility.h"
#include "framework/localization/LocalizationSave.h"
#include "match/contestants/ContestantData.h"
#include "match/contestants/ContestantDataSave.h"
#include "match/game/DeviceLocale.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/saves/InGameSave.h"
#include "match/saves/MatchSave.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuTutorialFirstMatch.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/popups/ResumePopup.h"
#include "meta/screens/splash/SplashScreen.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentManager.h"
#include "platform/Preferences.h"
#include "services/ServiceTest.h"
#include "services/notifications/VorlaNotificationManager.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/vendors/firebase/LocalFirebase.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The game's scene as the boot scene hands over to it, on a data folder that the starts share.
class GameStartupTest : public ServiceTest {
protected:
    /// The player accepted everything at an earlier start, which stands while nobody is asked where the player is.
    GameStartupTest() {
        // The constructor runs before the test's body, so even the first launch finds these
        // answers.
        for (const char* key : {LMGDPRManager::answeredKey, LMGDPRManager::consentKey, LMGDPRManager::analyticsKey})
            RunPreferences().SetInt(key, 1);
        RunPreferences().Save();
    }

    // The second covers the part of the start that runs over several frames: after two frames the
    // splash is still up, after a second the home or the offer has taken its place.
    void Launch() {
        Scenes::LoadNow("Game", Scenes::Mode::Replace);
        Wait(1);
    }

    // Writes still under way are finished first, because the next start reads the same folder and
    // could otherwise find older saves.
    void Relaunch() {
        SaveUtility::FinishWrites();
        Restart();
        Launch();
    }

    // These look up the current instance at each call, so a test can use them again after a
    // relaunch without holding on to anything from the earlier run.
    static PlayerSave& Player() { return *Game::Instance()->playerSave; }
    static InGameSave& Resume() { return *Game::Instance()->inGameSave; }
    static bool IsOffered() { return ResumePopup::Instance()->IsShownOrAlmost(); }
    /// Why a finger could not answer the offer, if it could not.
    static std::string AnswerObstacle(const char* button) {
        return Reach::ForTap(*ResumePopup::Instance()->GetObject()->Search(button)).obstacle;
    }

    /// A snapshot of the tutorial's match after its first round, so old when the next start begins; without its
    /// match, if so asked.
    void LeaveSnapshot(platform::Ticks age, bool withMatch = true) {
        const Ref<InGameSave> record = InGameSave::CreateAndLoad(InGameSave::recordName);
        // These three numbers return in the analytics event as its Id, here 0-0-1.
        record->tournamentNum = 0;
        record->matchNum = 0;
        record->roundNum = 1;
        if (withMatch) {
            MatchSave match;
            // Rounds count from zero: 0 says that the first of the three is done, and roundNum 1
            // above is the one to play next.
            match.RoundCompleted = 0;
            match.OpponentDataSave = ContestantDataSave{"Gus", ContestantTypes::Opponent, "", {}};
            match.Rounds = {{"a", 0, 1, 30, 10, true}, {"b", 1, 2, 0, 0, false}, {"c", 2, 3, 0, 0, false}};
            record->matchData = match;
        }
        // The record takes its time before the clock is moved on below. That order makes the
        // snapshot as old as the age passed in.
        record->SetSaveAt();
        record->Save();
        SaveUtility::FinishWrites();
        host.utcNow += age;
    }

    /// In place of what the backend would answer.
    static void SetRemoteInGameSave(const std::string& value) {
        // The value goes into the project settings, so this must be called before the launch that
        // is to see it. A key missing from the definitions changes no value and reports nothing.
        ProjectSettings::Instance()->vorlaRemoteConfigs.debugReleaseBuild = true;
        for (RemoteConfigDefinition& definition :
             ProjectSettings::Instance()->vorlaRemoteConfigs.remoteConfigDefinitions)
            if (definition.key == "inGameSave") {
                definition.debugEnabled = true;
                definition.debugValue = value;
            }
    }

    /// What the analytics SDK has written: the start has let the consented events leave.
    std::vector<std::string> Events() { return Lines(PerRun<LocalFirebase>().Events()); }
};

TEST_F(GameStartupTest, TheLanguageIsTheSavedChoiceElseTheDevicesElseEnglishInTheUnitedStates) {
    struct Case {
        std::string deviceLocale, chosenLanguage, chosenRegion, language, region;
    };
    // The device's region comes out in lower case, CA as ca, and the older code in for Indonesian
    // becomes id. A language without a region, such as pt, gets us. A saved choice sets the
    // device's locale aside as a whole: with ko chosen on a fr-CA device the region is empty, not
    // ca.
    for (const Case& c : std::vector<Case>{
             {"fr-CA", "", "", "fr", "ca"},
             {"in-ID", "", "", "id", "id"},
             {"", "", "", "en", "us"},
             {"pt", "", "", "pt", "us"},
             {"fr-CA", "ko", "", "ko", ""},
         }) {
        host.locale = c.deviceLocale;
        LocalizationSave save;
        // No choice is expressed by leaving the save as constructed, not by storing an empty
        // language.
        if (!c.chosenLanguage.empty())
            save.SetOverridedLanguage(c.chosenLanguage);
        const LanguageRegion picked = PickLanguage(DeviceLocale(), save);
        EXPECT_EQ(picked.Language, c.language) << c.deviceLocale;
        EXPECT_EQ(picked.Region, c.region) << c.deviceLocale;
    }
}

TEST_F(GameStartupTest, AFirstRunNamesTheGuestAndAsksForNotificationsUnderTheVeilThenOpensTheHome) {
    // Loads the scene directly, because Launch() would wait past the moment under test, when the
    // veil is up and the notification question is not yet marked as asked.
    Scenes::LoadNow("Game", Scenes::Mode::Replace);
    Frames(2);
    const Uis::SplashScreen& splash = *Uis::SplashScreen::Instance();
    EXPECT_TRUE(splash.IsShownOrAlmost());
    EXPECT_TRUE(splash.VeilDisplayed());
    EXPECT_FALSE(Player().PopupNotificationDisplayed());
    Wait(1);
    EXPECT_TRUE(VorlaNotificationManager::Instance()->IsInitialized());
    EXPECT_TRUE(Player().PopupNotificationDisplayed());
    EXPECT_FALSE(splash.VeilDisplayed());
    EXPECT_FALSE(splash.IsShownOrAlmost());
    EXPECT_TRUE(MenuHome::Instance()->IsDisplayed());

    // The digits run from 1 to 9, so a name may end in 4821 but not in 4021.
    EXPECT_THAT(Player().PlayerName(), testing::MatchesRegex(".+ [1-9]{4}"));
    EXPECT_FALSE(Player().Id().empty());
    EXPECT_TRUE(Player().SaveVersion2()) << "a new installation has nothing to take over";
    EXPECT_TRUE(host.screenKeptAwake);
    EXPECT_TRUE(host.portraitLocked);
    EXPECT_EQ(host.targetFrameRate, 60);

    Relaunch();
    EXPECT_FALSE(Uis::SplashScreen::Instance()->VeilDisplayed());
    EXPECT_TRUE(MenuHome::Instance()->IsDisplayed());
}

TEST_F(GameStartupTest, EveryStartCountsASessionAndReportsThePlayersId) {
    // Counts the lines that hold both the event's name and this id. The log carries over from
    // start to start, so the expected number is a running total. The closing quote after the id
    // keeps a longer id with the same beginning from matching.
    const auto reports = [this](const std::string& id) {
        int count = 0;
        for (const std::string& line : Events())
            count += line.find(R"("event":"User_unique_id")") != std::string::npos &&
                     line.find(R"("Id":")" + id + '"') != std::string::npos;
        return count;
    };
    Launch();
    const std::string id = Player().Id();
    EXPECT_EQ(Player().SessionCount(), 1);
    EXPECT_EQ(reports(id), 1);
    Relaunch();
    EXPECT_EQ(Player().SessionCount(), 2);
    // An unchanged id shows that the second start loaded the player and did not create another.
    EXPECT_EQ(Player().Id(), id);
    EXPECT_EQ(reports(id), 2);
}

TEST_F(GameStartupTest, ASnapshotIsOfferedUpToItsAgeAndOnlyWhileTheRemoteSwitchIsOn) {
    struct Case {
        std::string remote;
        platform::Ticks age;
        bool offered;
        bool withMatch = true;
    };
    // The start-up asks some frames after it begins: the first is ten minutes old by then.
    constexpr platform::Ticks tenMinutes = 10 * platform::ticksPerMinute - platform::ticksPerSecond;
    // A running total, as events of earlier cases stay in the log: the first case brings it to 1
    // and the three that follow must leave it there.
    int offers = 0;
    // In seconds, a snapshot aged 599 is offered and one aged 659 is not. The last two are only 60
    // old, and are held back by the switch at 0 and by the absent match.
    for (const Case& c : std::vector<Case>{{"1", tenMinutes, true},
                                           {"1", tenMinutes + platform::ticksPerMinute, false},
                                           {"0", platform::ticksPerMinute, false},
                                           // The tutorial could only leave the player on its empty stage.
                                           {"1", platform::ticksPerMinute, false, false}}) {
        // The previous case's run ends before the new snapshot is written, and the switch is set
        // after the restart but before the launch.
        Restart();
        LeaveSnapshot(c.age, c.withMatch);
        SetRemoteInGameSave(c.remote);
        Launch();
        EXPECT_EQ(IsOffered(), c.offered) << c.remote << ", " << c.age / platform::ticksPerSecond << " s";
        EXPECT_EQ(MenuHome::Instance()->IsDisplayed(), !c.offered);
        // The event carries the player's answer, so the offer has to be answered before there is a
        // line to count.
        if (c.offered)
            ResumePopup::Instance()->ButtonCancel();
        Wait(0.5f);
        offers += c.offered;
        const std::vector<std::string> events = Events();
        EXPECT_EQ(std::ranges::count_if(events,
                                        [](const std::string& line) {
                                            return line.find(R"("event":"Resume_tournament")") != std::string::npos;
                                        }),
                  offers);
    }
}

TEST_F(GameStartupTest, ANoGoesOnAsUsualCountsOnceAndIsNotAskedAgain) {
    LeaveSnapshot(2 * platform::ticksPerMinute);
    Launch();
    ASSERT_TRUE(IsOffered());
    ResumePopup& popup = *ResumePopup::Instance();
    popup.ButtonCancel();
    // A second press while the popup is closing must change nothing. The events below hold the no
    // and not a yes.
    popup.ButtonConfirm();
    Wait(1);
    EXPECT_FALSE(popup.IsShownOrAlmost());
    EXPECT_TRUE(MenuHome::Instance()->IsDisplayed());
    // The answer uses the snapshot up, which is why the relaunch below asks nothing.
    EXPECT_FALSE(Resume().HasValidSave());
    const std::vector<std::string> events = Events();
    EXPECT_THAT(events, Contains(AllOf(HasSubstr(R"("event":"Resume_tournament")"), HasSubstr(R"("Id":"0-0-1")"),
                                       HasSubstr(R"("Resume":"no")"))));
    EXPECT_THAT(events, Not(Contains(HasSubstr(R"("Resume":"yes")"))));

    Relaunch();
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(MenuHome::Instance()->IsDisplayed());
}

TEST_F(GameStartupTest, AYesTakesTheTutorialsMatchUpAgainAtTheRoundAfterTheLastOnePlayed) {
    Launch();
    TournamentManager::Instance()->CurrentTournament()->PlayTournament({});
    // Looks the match up at each call, because a relaunch comes between its uses. It can be null,
    // so inPlay tests the match and then the round before it asks for the state.
    const auto match = [] { return Matches::MatchManager::Instance()->CurrentMatch(); };
    const auto inPlay = [&match] {
        return match() && match()->Round() && match()->Round()->State() == Matches::RoundStates::Game;
    };
    // Through the face-off or the countdown, and the tutorial's card, to the round's play.
    const auto playOn = [this, &inPlay] {
        // Polls in steps of 0.1 s for at most 20 s, closing the tutorial's card whenever it is up.
        // The result is returned, so that the caller's ASSERT stops the test if play is not
        // reached.
        for (float waited = 0; waited < 20 && !inPlay(); waited += 0.1f) {
            if (MenuTutorialFirstMatch::Instance()->IsDisplayed())
                MenuTutorialFirstMatch::Instance()->ButtonContinue();
            Wait(0.1f);
        }
        return inPlay();
    };
    ASSERT_TRUE(playOn());
    match()->Round()->DebugPlayerWin();
    Wait(0.5f);
    // The score and the name are copied now, to be compared with those of the match that the next
    // run rebuilds.
    const int playerScore = match()->PlayerScore();
    const std::string opponent = match()->OpponentContestantData()->name;
    // A video starts after the first round, and the game is killed while it plays.
    Game::Instance()->OnAdsShowSave("Hint");
    Relaunch();
    ASSERT_TRUE(IsOffered());
    // Over the splash, which the way in takes down.
    EXPECT_TRUE(Uis::SplashScreen::Instance()->IsShownOrAlmost());
    EXPECT_EQ(AnswerObstacle("Yes"), "");
    EXPECT_EQ(AnswerObstacle("No"), "");
    ResumePopup::Instance()->ButtonConfirm();
    // The reverse of the double press after a no: here the yes came first and must stand.
    ResumePopup::Instance()->ButtonCancel();
    Wait(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(Uis::SplashScreen::Instance()->IsShownOrAlmost());
    EXPECT_FALSE(MenuHome::Instance()->IsShownOrAlmost());
    ASSERT_TRUE(match());
    ASSERT_TRUE(playOn());
    // Index 1 is the second round. The first one, won before the relaunch, is not played again,
    // and its score is carried over.
    EXPECT_EQ(match()->RoundIndex(), 1);
    EXPECT_EQ(match()->PlayerScore(), playerScore);
    EXPECT_EQ(match()->OpponentContestantData()->name, opponent);
    // A yes uses the snapshot up as well.
    EXPECT_FALSE(Resume().HasValidSave());
    EXPECT_THAT(Events(), Contains(AllOf(HasSubstr(R"("event":"Resume_tournament")"), HasSubstr(R"("Resume":"yes")"))));
}

TEST_F(GameStartupTest, ASavedMatchWhoseWeightedTotalsAreEqualCountsAsWon) {
    MatchSave save;
    save.RoundCompleted = 2;
    // 1 x 30 + 2 x 10 = 50 against 1 x 10 + 2 x 20 = 50.
    save.Rounds = {{"a", 0, 1, 30, 10, true}, {"b", 1, 2, 10, 20, true}, {"c", 2, 3, 0, 0, true}};
    // The third round stands at 0 to 0 and adds nothing, which leaves 50 against 50.
    EXPECT_EQ(Game::SavedMatchResult(save), Matches::ResultTypes::Win);
    // The third round weighs 3, so this one point makes it 50 against 53 and turns the result.
    save.Rounds[2].OpponentScore = 1;
    EXPECT_EQ(Game::SavedMatchResult(save), Matches::ResultTypes::Lose);
}

} // namespace
} // namespace topsix
