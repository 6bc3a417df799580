/*
 * Plays whole tournament brackets through their screens and checks the field, the save record and
 * the data errors. The fixture loads a bracket, Fill brings it to its first match, PlayMatch
 * decides three rounds through the debug calls, and TapRemaining goes on to the next match. After
 * the last win come the victory, the prize, the rating popup and the ticket of the next
 * tournament. The screens wait for callbacks, so the helpers poll until one is set before they
 * tap. Reloading replaces the bracket but not the screens.
 */
#include "engine/assets/Json.h"
#include "engine/render/scene/Camera.h"
#include "match/contestants/Contestant.h"
#include "match/matches/MatchFixture.h"
#include "match/saves/InGameSave.h"
#include "match/screens/popups/MenuRevive.h"
#include "meta/screens/popups/MenuRatingPopup.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/screens/MenuTournamentClaimPrize.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentSearching.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"

namespace topsix::Matches {
namespace {

/// The first bracket of a player who has won the tutorial, on the shipped podium: its screens, and each match played
/// through the match manager on a recording stage.
class BracketTest : public MatchFixture {
protected:
    BracketTest() {
        Build("components: [Camera, CameraBrain, VorlaCamera]");
        Build(R"(components: [VorlaUi]
children:
  - use: screens/BackgroundBlackDefault
  - use: screens/MenuRound1Searching
  - use: screens/MenuTournamentSearching
  - use: screens/MenuTournamentRemaining
  - use: screens/MenuHideTournoisContestant
  - use: screens/MenuTournamentVictory
  - use: screens/MenuTournamentClaimPrize
  - use: screens/MenuRevive
  - use: screens/MenuRatingPopup
  - use: screens/MenuTournamentTicket
)");
        // The tournament number has to be raised before the bracket is loaded. It reads 1 from
        // here on, and the tests use that value to tell whether a bracket was won.
        Player().IncrementTournamentNum(1);
        LoadBracket();
    }

    void LoadBracket() {
        TournamentManager::Instance()->LoadTournament();
        Wait(0.2f);
    }

    // Looked up afresh on each call, because a refused revive or the joining of the next
    // tournament destroys the bracket and puts another in its place. A reference kept across such
    // a step would dangle.
    static TournamentDefault& Bracket() { return *TournamentDefault::Instance(); }

    /// Waits at most `seconds` for the condition, a tenth of a second at a time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 20) {
        // The condition is asked before each wait, so one that already holds costs no time. It is
        // asked once more after the loop, which makes the last step count; false means that the
        // time ran out.
        for (float waited = 0; waited < seconds && !condition(); waited += 0.1f)
            Wait(0.1f);
        return condition();
    }

    /// From the filled field's tap to the play of the first round, the match on the recording stage.
    Match& FaceOff() {
        EXPECT_TRUE(WaitFor([] { return MatchManager::Instance()->CurrentMatch() != nullptr; }));
        Match& match = MatchFixture::Current();
        // The match and the stage must know each other before the first round is played, so they
        // are joined as soon as the match exists. Only then does the method wait for the round to
        // reach its Game state.
        match.SetStage(stage);
        stage->match = &match;
        EXPECT_TRUE(WaitFor([&match] { return match.Round() && match.Round()->State() == RoundStates::Game; }));
        return match;
    }

    /// Plays the match that is about to start, won or lost in every round, to its end.
    void PlayMatch(bool win) {
        // GoogleTest's ASSERT macros need a function that returns void, and a failure leaves this
        // helper, not the calling test. FaceOff returns the match and therefore uses EXPECT.
        FaceOff();
        for (int round = 0; round < 3; ++round) {
            // The round is fetched again on each pass, since the match moves on to another one
            // after every win or loss.
            Round& playing = *MatchFixture::Current().Round();
            ASSERT_EQ(playing.State(), RoundStates::Game);
            win ? playing.DebugPlayerWin() : playing.DebugOpponentWin();
            Frames();
            // After the first and the second round the next one has to start, and there may be no
            // round at all for a moment, hence the null check. The third round ends the match, so
            // nothing is waited for.
            if (round < 2) {
                ASSERT_TRUE(WaitFor([] {
                    const Round* next = MatchFixture::Current().Round();
                    return next && next->State() == RoundStates::Game;
                }));
            }
        }
        Wait(0.5f);
    }

    /// Fills the field from a ticket and taps on to the first match.
    void Fill() {
        Bracket().PlayTournament({});
        MenuTournamentSearching& searching = *MenuTournamentSearching::Instance();
        // The continue callback is set once the field is full, and a tap before that would have
        // nothing to call. The second tap stands for an impatient player and must not start
        // anything more.
        ASSERT_TRUE(WaitFor([&searching] { return static_cast<bool>(searching.continueCallback); }));
        searching.ButtonContinue();
        searching.ButtonContinue();
    }

    /// The remaining screen's tap, once it is offered.
    void TapRemaining() {
        MenuTournamentRemaining& remaining = *MenuTournamentRemaining::Instance();
        ASSERT_TRUE(WaitFor([&remaining] { return static_cast<bool>(remaining.continueCallback); }));
        remaining.ButtonContinue();
        remaining.ButtonContinue();
    }

    // Contestants are compared by name and in order, which also works across a reload, where the
    // objects themselves are new.
    static std::vector<std::string> Names(const std::vector<Handle<Contestants::Contestant>>& avatars) {
        std::vector<std::string> names;
        for (const auto& avatar : avatars)
            names.push_back(avatar->ContestantData()->name);
        return names;
    }
};

TEST_F(BracketTest, ABracketIsWonThroughSixteenEightFourAndTwoToTheTicketOfTheNext) {
    TournamentDefault& bracket = Bracket();
    // The field counts the player, the list of opponents does not: 16 contestants make 15
    // opponents.
    EXPECT_EQ(bracket.numberOfContestants, 16);
    ASSERT_EQ(bracket.contestantOpponents.size(), 15u);
    Fill();
    // Each win halves the field, and the player's opponent leaves with the losers of the other
    // matches. At 8 there are 7 opponents and 8 eliminated, at 4 there are 3 and 12, at 2 there
    // are 1 and 14.
    for (const int field : {8, 4, 2}) {
        // The first opponent in the list is the one met in the next match. The name is copied now,
        // because the match changes the list.
        const std::string beaten = bracket.contestantDataOpponents[0]->name;
        const std::vector<std::string> before = Names(bracket.contestantOpponents);
        PlayMatch(true);
        EXPECT_EQ(bracket.numberOfContestants, field);
        ASSERT_EQ(bracket.contestantOpponents.size(), std::size_t(field - 1));
        EXPECT_EQ(bracket.contestantDataOpponents.size(), std::size_t(field - 1));
        EXPECT_EQ(bracket.contestantOpponentEliminateds.size(), std::size_t(16 - field));
        // The beaten opponent leaves last; the survivors keep their order.
        EXPECT_EQ(bracket.contestantOpponentEliminateds.back()->ContestantData()->name, beaten);
        // Each search starts where the last one ended, so the survivors must appear in their old
        // order. From A, B, C, D the survivors B, D are found one after the other, while D, B
        // would fail at B, which lies before D.
        auto kept = before.begin();
        for (const std::string& survivor : Names(bracket.contestantOpponents))
            EXPECT_NE(kept = std::find(kept, before.end(), survivor), before.end()) << survivor;
        TapRemaining();
    }
    PlayMatch(true);

    // The beaten field claps round the winner.
    EXPECT_TRUE(bracket.TournamentCompleted());
    EXPECT_TRUE(bracket.contestantOpponents.empty());
    ASSERT_EQ(bracket.contestantOpponentEliminateds.size(), 15u);
    MenuTournamentVictory& victory = *MenuTournamentVictory::Instance();
    ASSERT_TRUE(WaitFor([&victory] { return static_cast<bool>(victory.continueCallback); }, 10));
    for (const auto& fan : bracket.contestantOpponentEliminateds)
        EXPECT_TRUE(fan->GetObject()->IsActive());
    // In the victory's shot the whole crowd is in view, and no fan before the winner rises above the winner's legs.
    const Camera& camera = *Camera::Main();
    // Heights are measured from the winner's position: 1 unit up marks the legs, and 4 units up
    // must still be inside the shot, where the viewport runs from 0 at the bottom to 1 at the top.
    const Vec3 winner = bracket.contestantPlayer->GetObject()->Position();
    const float winnerLegs = camera.WorldToViewport(winner + Vec3(0, 1, 0)).y;
    EXPECT_LT(camera.WorldToViewport(winner + Vec3(0, 4, 0)).y, 1);
    for (const auto& fan : bracket.contestantOpponentEliminateds) {
        const Vec3 feet = fan->GetObject()->Position(), seen = camera.WorldToViewport(feet);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << fan->ContestantData()->name;
        // A smaller z means standing in front of the winner. The point 2 units above such a fan's
        // feet must appear lower on the screen than the winner's legs.
        if (feet.z < winner.z) {
            EXPECT_LT(camera.WorldToViewport(feet + Vec3(0, 2, 0)).y, winnerLegs) << fan->ContestantData()->name;
        }
    }
    victory.ButtonContinue();

    MenuTournamentClaimPrize& prize = *MenuTournamentClaimPrize::Instance();
    ASSERT_TRUE(WaitFor([&prize] { return prize.IsShownOrAlmost() && prize.onFinishCallback; }));
    // The prize is finished through its callback, which skips the choice on its buttons and any
    // video.
    prize.onFinishCallback.InvokeOnce();
    MenuRatingPopup& rating = *MenuRatingPopup::Instance();
    ASSERT_TRUE(WaitFor([&rating] { return rating.IsShownOrAlmost(); }));
    EXPECT_TRUE(Player().RatingPopupDisplayed());
    rating.ButtonNo();

    MenuTournamentTicket& ticket = *MenuTournamentTicket::Instance();
    ASSERT_TRUE(WaitFor([&ticket] { return ticket.IsShownOrAlmost(); }));
    EXPECT_EQ(Player().TournamentNum(), 2);
    // A handle rather than a reference, because it turns false once its object is gone. That is
    // how the test sees that joining the next tournament removed the bracket just won.
    const Handle<TournamentDefault> won = TournamentDefault::Instance();
    ticket.ButtonJoin();
    ticket.ButtonJoin();
    Wait(0.5f);
    EXPECT_FALSE(won);
    ASSERT_TRUE(TournamentDefault::Instance());
    EXPECT_EQ(Bracket().tournamentData.stepType, TournamentData::StepTypes::SemiFinal);
    EXPECT_TRUE(MenuTournamentSearching::Instance()->IsShownOrAlmost());
}

TEST_F(BracketTest, ALostMatchOffersTheReviveThatCountsAsAWinOrEndsTheBracket) {
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken" : "refused");
        const Handle<TournamentDefault> first = TournamentDefault::Instance();
        Fill();
        PlayMatch(false);
        MenuRevive& revive = *MenuRevive::Instance();
        ASSERT_TRUE(WaitFor([&revive] { return revive.IsShownOrAlmost() && revive.onFinishCallback; }));
        // Taken, the revive counts as a won match: one match completed, 8 contestants left, and
        // the same bracket goes on. Refused, a new bracket starts with 16. The tournament number
        // stays at 1 in both cases.
        revive.onFinishCallback.InvokeOnce(taken);
        Wait(0.5f);
        EXPECT_EQ(Player().TournamentNum(), 1);
        if (taken) {
            EXPECT_EQ(Bracket().matchCompleted, 1);
            EXPECT_EQ(Bracket().numberOfContestants, 8);
            EXPECT_TRUE(first);
            // The taken revive leaves a bracket that has already moved on, so a fresh one is
            // loaded for the refused pass.
            LoadBracket();
        } else {
            // The same tournament from the start, on a new level.
            EXPECT_FALSE(first);
            EXPECT_EQ(Bracket().matchCompleted, 0);
            EXPECT_EQ(Bracket().numberOfContestants, 16);
        }
    }
}

TEST_F(BracketTest, TheResumeRecordIsWrittenAfterTheFirstRoundAndOnlyAUsableOneIsPlayed) {
    InGameSave& save = *Game::Instance()->inGameSave;
    Fill();
    FaceOff();
    // A video shown before any round has ended must leave no usable record. The same call after
    // the first won round writes one, with match number 0 because matches are counted from zero.
    Game::Instance()->OnAdsShowSave("Hint");
    EXPECT_FALSE(save.HasValidSave());
    MatchFixture::Current().Round()->DebugPlayerWin();
    Frames();
    Game::Instance()->OnAdsShowSave("Hint");
    ASSERT_TRUE(save.HasValidSave());
    EXPECT_EQ(save.tournamentNum, 1);
    EXPECT_EQ(save.matchNum, 0);
    EXPECT_TRUE(Bracket().CanResume(save));

    using Save = TournamentDefault::TournamentDefaultSave;
    // The valid record is kept as text, and each case below edits its own copy. Every refusal thus
    // comes from a single defect and not from an earlier edit.
    const std::string written = ToJson(save);
    const auto edited = [&written](const std::function<void(InGameSave&)>& change) {
        auto copy = std::make_shared<InGameSave>();
        FromJson(written, *copy);
        change(*copy);
        return copy;
    };
    // The bracket is stored inside the record as JSON text of its own, so it has to be read,
    // changed and written back before the record can be tried.
    const auto bracketWith = [&edited](const std::function<void(Save&)>& change) {
        return edited([&change](InGameSave& record) {
            Save bracket;
            FromJson(record.tournamentData, bracket);
            change(bracket);
            record.tournamentData = ToJson(bracket);
        });
    };
    const std::vector<std::pair<const char*, std::shared_ptr<InGameSave>>> unusable{
        {"no JSON", edited([](InGameSave& each) { each.tournamentData = "{\"NumberOfMatch\":"; })},
        {"no bracket", edited([](InGameSave& each) { each.tournamentData.clear(); })},
        {"more wins than matches", bracketWith([](Save& each) { each.MatchCompleted = 5; })},
        {"no matches", bracketWith([](Save& each) { each.NumberOfMatch = 0; })},
        {"an opponent missing", bracketWith([](Save& each) { each.contestantDataOpponents.pop_back(); })},
        {"a match without its rounds", edited([](InGameSave& each) { each.matchData->Rounds.pop_back(); })},
        {"a match without its opponent", edited([](InGameSave& each) { each.matchData->OpponentDataSave.reset(); })},
        {"another tournament's", edited([](InGameSave& each) { each.tournamentNum = 2; })},
    };
    // The first two cases hold text that cannot be read as a bracket. CanResume has to answer
    // false for them as well, since an exception would fail the test.
    for (const auto& [reason, record] : unusable)
        EXPECT_FALSE(Bracket().CanResume(*record)) << reason;
}

TEST_F(BracketTest, AResumedBracketKeepsItsOpponentsAndTheScoresOfItsMatch) {
    Fill();
    PlayMatch(true);
    TapRemaining();
    PlayMatch(true);
    TapRemaining();
    FaceOff();
    MatchFixture::Current().Round()->DebugPlayerWin();
    Frames();
    // The score, the opponents and the eliminated are noted before the record is written, to be
    // compared after the reload. Two wins have brought the field from 16 to 4, and the third match
    // has one finished round.
    const int playerScore = MatchFixture::Current().Rounds()[0]->PlayerScore();
    const std::vector<std::string> opponents = Names(Bracket().contestantOpponents);
    const std::vector<std::string> eliminated = Names(Bracket().contestantOpponentEliminateds);
    Game::Instance()->OnAdsShowSave("Hint");

    // A new start: a new level, and the record as the video left it.
    MatchManager::Instance()->UnloadMatch();
    LoadBracket();
    ASSERT_TRUE(Bracket().CanResume(*Game::Instance()->inGameSave));
    Game::Instance()->ResumeGame();
    Wait(0.5f);
    TournamentDefault& resumed = Bracket();
    EXPECT_EQ(resumed.matchCompleted, 2);
    EXPECT_EQ(resumed.numberOfContestants, 4);
    EXPECT_EQ(Names(resumed.contestantOpponents), opponents);
    EXPECT_EQ(Names(resumed.contestantOpponentEliminateds), eliminated);
    Match* match = MatchManager::Instance()->CurrentMatch();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->OpponentContestantData()->name, opponents.front());
    EXPECT_EQ(match->MatchIndex(), 2);
    EXPECT_EQ(match->Rounds()[0]->PlayerScore(), playerScore);
    EXPECT_TRUE(match->Rounds()[0]->IsCompleted());
}

TEST_F(BracketTest, AGameCutOffDuringThePrizeVideoPlaysTheVictoryAgain) {
    Fill();
    for (int match = 0; match < 3; ++match) {
        PlayMatch(true);
        TapRemaining();
    }
    PlayMatch(true);
    MenuTournamentVictory& victory = *MenuTournamentVictory::Instance();
    ASSERT_TRUE(WaitFor([&victory] { return static_cast<bool>(victory.continueCallback); }, 10));
    // The tap leads on to the prize, where the record is written. The prize's callback is never
    // invoked here, so the tournament number must still be 1 at the end.
    victory.ButtonContinue();
    ASSERT_TRUE(WaitFor([] { return MenuTournamentClaimPrize::Instance()->IsShownOrAlmost(); }));
    Game::Instance()->OnAdsShowSave("TournamentPrizeX2");

    LoadBracket();
    ASSERT_TRUE(Bracket().CanResume(*Game::Instance()->inGameSave));
    Game::Instance()->ResumeGame();
    ASSERT_TRUE(WaitFor([&victory] { return static_cast<bool>(victory.continueCallback); }, 10));
    EXPECT_TRUE(Bracket().TournamentCompleted());
    EXPECT_EQ(Bracket().contestantOpponentEliminateds.size(), 15u);
    EXPECT_EQ(Player().TournamentNum(), 1);
}

TEST_F(BracketTest, BackFromTheDailyChallengeTheRemainingScreensTapStillStartsTheNextMatch) {
    Fill();
    PlayMatch(true);
    MenuTournamentRemaining& remaining = *MenuTournamentRemaining::Instance();
    ASSERT_TRUE(WaitFor([&remaining] { return static_cast<bool>(remaining.continueCallback); }));
    // The daily challenge takes the screens down at once, and brings the bracket's back on its return.
    remaining.Hide();
    Wait(0.5f);
    // The bracket is asked to take up its wait again after its screen was hidden from outside. The
    // tap must then lead to the second match, index 1, as it would have without the interruption.
    Bracket().ResumeContinue();
    Wait(0.5f);
    EXPECT_TRUE(remaining.IsShownOrAlmost());
    remaining.ButtonContinue();
    FaceOff();
    EXPECT_EQ(MatchFixture::Current().MatchIndex(), 1);
}

TEST_F(BracketTest, AStageWithTooFewSpotsOrABracketWithTooFewColoursOrNamesIsRefusedWhereItIsWritten) {
    // Returns the text of the data error, or an empty string when the build succeeds. A build that
    // is wrongly accepted thus fails the substring checks that follow.
    const auto refusal = [this](const std::string& yaml) {
        try {
            Build(yaml);
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // The second entry asks for 2 contestants but names a single qualified spot. It stands on the
    // fifth line of this text, which is the line the error has to point to.
    const std::string spots = refusal(R"(components:
  - PointTournament:
      pointByCounts:
        - {Count: 4, QualifiedPoints: [A, B, C, D], EliminatedPoints: []}
        - {Count: 2, QualifiedPoints: [A], EliminatedPoints: [C, D]}
children: [{name: A}, {name: B}, {name: C}, {name: D}]
)");
    EXPECT_THAT(spots, testing::HasSubstr(":5:"));
    EXPECT_THAT(spots, testing::HasSubstr("at least 2 spots in QualifiedPoints"));
    // Sixty-three opponents, and fifteen colours.
    const std::string colours = refusal("components: [TournamentDefault: {numberOfMatch: 6}]");
    EXPECT_THAT(colours, testing::HasSubstr("settings/Settings.yaml:"));
    EXPECT_THAT(colours, testing::HasSubstr("opponentContestantColors: expected at least 63 entries"));
    // With a colour for each, the locales' lists of names fall short where those are written.
    std::vector<ContestantColor>& palette = Settings::Instance()->opponentContestantColors;
    palette.resize(63, palette.front());
    const std::string names = refusal("components: [TournamentDefault: {numberOfMatch: 6}]");
    // MatchesRegex has to match the whole text, hence the open ends. The locale's folder is left
    // open, so the test does not depend on which list of names is found short first.
    EXPECT_THAT(names, testing::MatchesRegex(".*locales/[a-z]+/contestants.yaml:[0-9]+:.*"));
    EXPECT_THAT(names, testing::HasSubstr("playerNames: expected at least 63 entries"));
}

} // namespace
} // namespace topsix::Matches
