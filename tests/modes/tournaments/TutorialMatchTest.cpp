#include "framework/cameras/VorlaCamera.h"
#include "framework/ui/screens/VorlaUi.h"
#include "match/cameras/CameraClone.h"
#include "match/contestants/Contestant.h"
#include "match/matches/MatchFixture.h"
#include "match/saves/InGameSave.h"
#include "match/screens/intros/MenuRound1Searching.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentTutorial.h"

namespace topsix::Matches {
namespace {

/// Counts the starts of the match.
class StartCountingStage : public RecordingStage {
public:
    int starts = 0;

    void StartMatch(Match&) override { ++starts; }
};

/// The tutorial as the player meets it: Play, the face-off, one match through the match manager on a recording
/// stage, then the ticket or the tutorial again.
class TutorialMatchTest : public MatchFixture {
protected:
    TutorialMatchTest() {
        Build("components: [Camera, CameraBrain, VorlaCamera]");
        Build(R"(components: [VorlaUi]
children:
  - use: screens/BackgroundBlackDefault
  - use: screens/MenuTournamentTicket
  - use: screens/MenuRound1Searching
)");
        stage = counting;
        TournamentManager::Instance()->LoadTournament();
        Wait(0.2f);
    }

    static Tournament& Current() { return *TournamentManager::Instance()->CurrentTournament(); }

    /// Presses Play twice, and waits through the face-off for the first round's play.
    Match& StartMatch() {
        Tournament& tutorial = Current();
        tutorial.PlayTournament({});
        Match& match = MatchFixture::Current();
        tutorial.PlayTournament({});
        EXPECT_EQ(&MatchFixture::Current(), &match);
        match.SetStage(stage);
        stage->match = &match;
        for (float waited = 0; waited < 15 && !(match.Round() && match.Round()->State() == RoundStates::Game);
             waited += 0.1f)
            Wait(0.1f);
        return match;
    }

    /// Plays the tutorial's match to its end, the player winning the rounds named.
    void PlayMatch(std::initializer_list<bool> playerWins) {
        Match& match = StartMatch();
        EXPECT_EQ(match.OpponentContestantData()->contestantColor.ui,
                  Settings::Instance()->opponentContestantColors.front().ui);
        EXPECT_TRUE(match.OpponentContestantData()->skinId.empty());
        EXPECT_TRUE(match.Tournament().IsTutorial());
        for (const bool won : playerWins) {
            Round& round = *MatchFixture::Current().Round();
            ASSERT_EQ(round.State(), RoundStates::Game);
            won ? round.DebugPlayerWin() : round.DebugOpponentWin();
            Frames();
        }
    }

    std::shared_ptr<StartCountingStage> counting = std::make_shared<StartCountingStage>();
};

TEST_F(TutorialMatchTest, ADoublePlayFacesOffOnceAndStartsTheMatchOnce) {
    TournamentTutorial& tutorial = *TournamentTutorial::Instance();
    Tournament& level = Current();
    level.PlayTournament({});
    level.PlayTournament({});
    MatchFixture::Current().SetStage(stage);
    MenuRound1Searching& faceOff = *MenuRound1Searching::Instance();
    const auto mainCameraDraws = [&faceOff] {
        return VorlaCamera::Instance()->camera->cullingMask.Contains(faceOff.RenderLayer());
    };
    Wait(1.5f);
    // The opponent has come up beside the player, and the roulette runs; both are drawn by the clone too.
    EXPECT_TRUE(faceOff.IsShownOrAlmost());
    EXPECT_EQ(counting->starts, 0);
    EXPECT_EQ(tutorial.contestantOpponent->ContestantData(), MatchFixture::Current().OpponentContestantData());
    EXPECT_TRUE(tutorial.contestantOpponent->VisualObject()->IsActive());
    ASSERT_TRUE(faceOff.CameraClone());
    EXPECT_TRUE(faceOff.CameraClone()->OriginalCamera());
    EXPECT_TRUE(mainCameraDraws());
    // The countdown: the clone alone draws them, from where it stood.
    Wait(4);
    EXPECT_FALSE(mainCameraDraws());
    EXPECT_FALSE(faceOff.CameraClone()->OriginalCamera());
    Wait(8);
    EXPECT_EQ(counting->starts, 1);
    EXPECT_FALSE(faceOff.IsDisplayed());
    EXPECT_FALSE(faceOff.CameraClone());
    EXPECT_FALSE(tutorial.visual->IsActive());
    EXPECT_TRUE(mainCameraDraws());
    ASSERT_TRUE(MatchFixture::Current().Round());
}

TEST_F(TutorialMatchTest, ALostTutorialIsOfferedAgain) {
    const Handle<TournamentTutorial> first = TournamentTutorial::Instance();
    PlayMatch({false, false, false});
    Wait(0.3f);
    EXPECT_EQ(Player().TournamentNum(), 0);
    EXPECT_FALSE(MenuTournamentTicket::Instance()->IsShownOrAlmost());
    // A new level in place of the old one.
    EXPECT_FALSE(first);
    ASSERT_TRUE(TournamentTutorial::Instance());
    EXPECT_FALSE(TournamentTutorial::Instance()->isCompleted);
}

TEST_F(TutorialMatchTest, AWonTutorialWaitsOnTheTicketThenStartsTheFirstBracket) {
    PlayMatch({true, true, true});
    MenuTournamentTicket& ticket = *MenuTournamentTicket::Instance();
    Wait(0.5f);
    EXPECT_EQ(Player().TournamentNum(), 1);
    ASSERT_TRUE(ticket.IsDisplayed());
    // The match waits on the ticket.
    EXPECT_NE(MatchManager::Instance()->CurrentMatch(), nullptr);
    ticket.ButtonJoin();
    ticket.ButtonJoin();
    Wait(0.3f);
    EXPECT_FALSE(ticket.IsShownOrAlmost());
    EXPECT_EQ(Current().tournamentData.type, TournamentData::Types::Default);
    EXPECT_EQ(Current().tournamentData.nameType, TournamentData::NameTypes::City);
}

TEST_F(TutorialMatchTest, TheResumeRecordWaitsForTheFirstRoundAndStopsAtTheEnd) {
    InGameSave& save = *Game::Instance()->inGameSave;
    Tournament& tutorial = Current();
    StartMatch();
    tutorial.SaveTournament();
    EXPECT_EQ(save.tournamentNum, -1);
    MatchFixture::Current().Round()->DebugPlayerWin();
    Frames();
    tutorial.SaveTournament();
    EXPECT_EQ(save.tournamentNum, 0);
    EXPECT_EQ(save.matchNum, 0);
    EXPECT_EQ(save.roundNum, 1);
    ASSERT_TRUE(save.matchData);
    EXPECT_EQ(save.matchData->RoundCompleted, 0);
    // Once the match has ended, a video writes nothing.
    for (int round = 1; round < 3; ++round) {
        MatchFixture::Current().Round()->DebugPlayerWin();
        Frames();
    }
    Wait(0.5f);
    ASSERT_TRUE(TournamentTutorial::Instance()->isCompleted);
    save.Clear();
    tutorial.SaveTournament();
    EXPECT_EQ(save.tournamentNum, -1);
    EXPECT_FALSE(save.matchData);
}

} // namespace
} // namespace topsix::Matches
