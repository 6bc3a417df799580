/*
 * Plays whole matches on the recording stage and checks how round scores turn into a result, a
 * sequence of set changes and a report to the tournament. Play opens the first round, and WinRound
 * fills a board and lets frames pass. Because the stage calls back at once, the outro and the
 * opening of the next round are over when WinRound returns. The tests then read the stage's lists,
 * the player's record and MatchManager, which has no current match once the result is handed over.
 */
#include "match/game/Settings.h"
#include "match/matches/MatchFixture.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/skins/SkinManager.h"

namespace topsix::Matches {
namespace {

class MatchTest : public MatchFixture {
protected:
    /// Fills the current round's board for one side and lets the round end.
    void WinRound(Side side) {
        Round& round = *Current().Round();
        // A failed ASSERT leaves WinRound only; the calling test goes on.
        ASSERT_EQ(round.State(), RoundStates::Game);
        if (side == Side::Player)
            round.DebugPlayerWin();
        else
            round.DebugOpponentWin();
        // A full board ends the round on a following frame, not within the debug call.
        Frames();
    }
};

TEST_F(MatchTest, TheTemplatesRoundsWeighOneTwoAndThree) {
    Match& match = Load();
    match.InitializeMatch();
    std::vector<int> multiplicators;
    for (const auto& round : match.Rounds())
        multiplicators.push_back(round->Multiplicator());
    EXPECT_EQ(multiplicators, (std::vector<int>{1, 2, 3}));
}

TEST_F(MatchTest, TotalsWeighEachRoundAndATieGoesToThePlayer) {
    struct Case {
        int player[3], opponent[3];
        ResultTypes result;
    };
    const Case cases[] = {
        {{10, 0, 0}, {0, 5, 0}, ResultTypes::Win},   // 10 against 10
        {{30, 0, 0}, {0, 0, 11}, ResultTypes::Lose}, // 30 against 33, though 30 is more than 11
        {{0, 0, 12}, {30, 0, 0}, ResultTypes::Win},
        {{0, 0, 0}, {0, 0, 0}, ResultTypes::Win},
    };
    for (const Case& each : cases) {
        Match& match = Load();
        match.InitializeMatch();
        // The weight is i + 1, so the 12 points of the third case count 36 against 30. The rounds
        // are loaded as completed because an unfinished one would come back without its points.
        for (int i = 0; i < 3; ++i)
            match.Rounds()[i]->LoadRound({"fruit", i, i + 1, each.player[i], each.opponent[i], true});
        EXPECT_EQ(match.Result(), each.result) << each.player[0] << " " << each.opponent[0];
    }
}

TEST_F(MatchTest, AWonMatchRunsThroughItsRoundsAndReportsOnce) {
    Play();
    WinRound(Side::Player);
    EXPECT_EQ(Current().RoundIndex(), 1);
    WinRound(Side::Opponent);
    WinRound(Side::Player);

    EXPECT_EQ(stage->transitions, (std::vector<int>{1, 2}));
    // The set is put back under the cover, before it comes down; the clean-up puts it back once more.
    EXPECT_EQ(stage->between,
              (std::vector<std::string>{"cover", "reset", "uncover", "cover", "reset", "uncover", "reset"}));
    // A full board is worth 30 + 25 + 20 + 12 + 8 + 5 = 100, claimed once in the first round and
    // three times in the third. In the second the player scored nothing, so no claim appears.
    EXPECT_EQ(stage->rewards, (std::vector<int>{100, 300}));
    EXPECT_EQ(stage->roundWinners, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tournament->starts, std::vector<ResultTypes>{ResultTypes::Win});
    EXPECT_EQ(tournament->ends, std::vector<ResultTypes>{ResultTypes::Win});
    EXPECT_EQ(MatchManager::Instance()->CurrentMatch(), nullptr);
    EXPECT_EQ(Player().SeriesNum(), 1);
    EXPECT_EQ(Player().VictoriesLastRounds(), (std::vector<int>{1, 0, 1}));
    // Further frames must not make the ended match report again.
    Frames(5);
    EXPECT_EQ(tournament->ends.size(), 1u);
}

TEST_F(MatchTest, AnEndedRoundIsTakenOnce) {
    Match& match = Load();
    match.InitializeMatch();
    match.StartMatch();
    WinRound(Side::Player);
    // The first round has already been taken by WinRound. Taking it twice would skip the second
    // round.
    match.RoundCompleted(0);
    match.RoundCompleted(1); // the second round is not over
    EXPECT_EQ(stage->transitions, std::vector<int>{1});
    EXPECT_EQ(match.RoundIndex(), 1);
}

TEST_F(MatchTest, AMatchWonByTheDebugInItsFirstRoundEndsWhenThatRoundDoes) {
    Play();
    Current().DebugPlayerWin();
    // Repeating the call changes nothing: the match still ends once, without moving on to a second
    // round.
    Current().DebugPlayerWin();
    Frames();
    EXPECT_TRUE(stage->transitions.empty());
    EXPECT_EQ(tournament->ends, std::vector<ResultTypes>{ResultTypes::Win});
    EXPECT_EQ(MatchManager::Instance()->CurrentMatch(), nullptr);
}

TEST_F(MatchTest, ALostMatchHandsOverItsLossAndTheChestroomWaitsForAWin) {
    Player().IncrementKey(3);
    Play();
    for (int i = 0; i < 3; ++i)
        WinRound(Side::Opponent);
    EXPECT_EQ(tournament->starts, std::vector<ResultTypes>{ResultTypes::Lose});
    EXPECT_EQ(tournament->ends, std::vector<ResultTypes>{ResultTypes::Lose});
    // Three keys would be enough for the chest room, but a lost match neither visits it nor spends
    // them. The won match below does both.
    EXPECT_EQ(Player().Key(), 3);
    EXPECT_EQ(Player().ChestCounter(), 0);

    Play();
    for (int i = 0; i < 3; ++i)
        WinRound(Side::Player);
    EXPECT_EQ(stage->chestroomVisits, 1);
    EXPECT_EQ(Player().Key(), 0);
    EXPECT_EQ(Player().ChestCounter(), 1);
}

TEST_F(MatchTest, ASetWithoutAChestroomSpendsNoKeys) {
    // The stage now answers the chest room request with false, and the match must still reach its
    // end while keeping the keys.
    stage->hasChestroom = false;
    Player().IncrementKey(3);
    Play();
    for (int i = 0; i < 3; ++i)
        WinRound(Side::Player);
    EXPECT_EQ(tournament->ends, std::vector<ResultTypes>{ResultTypes::Win});
    EXPECT_EQ(Player().Key(), 3);
    EXPECT_EQ(Player().ChestCounter(), 0);
}

TEST_F(MatchTest, EachEndedMatchDrawsTheNextSkinOfferAfresh) {
    Build("components: [SkinManager: {skinLibraries: [skins/SkinLibrary]}]");
    SkinManager& skins = *SkinManager::Instance();
    skins.Initialize();
    skins.SkinOfferListGenerate();
    ASSERT_FALSE(skins.SkinOfferList().empty());
    const Ref<Skin> bought = skins.SkinOfferList().front();
    skins.SetOwned(bought);
    Play();
    for (int i = 0; i < 3; ++i)
        WinRound(Side::Opponent);
    // The list is drawn again even after a lost match, and the skin now owned is no longer
    // offered.
    EXPECT_EQ(std::ranges::count(skins.SkinOfferList(), bought), 0);
}

TEST_F(MatchTest, ASnapshotHoldsTheCompletedRoundsAndResumesAfterThem) {
    Round& first = Play();
    Current().SaveMatchSave();
    EXPECT_FALSE(Game::Instance()->inGameSave->matchData) << "nothing before a round is completed";

    first.PlayerSubmit("apple");
    WinRound(Side::Player);
    Current().SaveMatchSave();
    const MatchSave save = *Game::Instance()->inGameSave->matchData;
    // This is the index of the last completed round, so the resumed match opens index 1. The save
    // still lists all three rounds, and the first has 100 points: 30 for apple and 70 for the
    // slots filled after it.
    EXPECT_EQ(save.RoundCompleted, 0);
    ASSERT_EQ(save.Rounds.size(), 3u);
    EXPECT_EQ(save.Rounds[0].PlayerScore, 100);
    EXPECT_EQ(save.OpponentDataSave->Name, "Rival");

    MatchManager::Instance()->UnloadMatch();
    Match::LoadMatchSave();
    Match& resumed = Current();
    // The resumed match is a new object and needs its stage and tournament before
    // ResumeStartNextRound drives them.
    resumed.SetStage(stage);
    resumed.SetTournament(tournament);
    stage->match = &resumed;
    EXPECT_EQ(resumed.OpponentContestantData()->name, "Rival");
    stage->between.clear();
    resumed.ResumeStartNextRound();
    // Unlike between two rounds played in a row, no reset comes under the cover.
    EXPECT_EQ(stage->between, (std::vector<std::string>{"cover", "uncover"}));
    EXPECT_EQ(resumed.RoundIndex(), 1);
    EXPECT_EQ(resumed.PlayerScore(), 100);
    EXPECT_EQ(resumed.Round()->State(), RoundStates::Game);
}

TEST_F(MatchTest, AnUnloadedMatchsRoundsStopTicking) {
    Round& round = Play();
    Wait(2);
    // Holding the match keeps its rounds alive; without it the reference `round` could dangle in
    // the checks below.
    const Ref<Match> kept = MatchManager::Instance()->UnloadMatch();
    const float counted = round.ProgressionTime();
    Wait(2);
    // Proves that the timer had been running, so that the equality is not merely 0 against 0.
    EXPECT_GT(counted, 0);
    EXPECT_EQ(round.ProgressionTime(), counted);
}

} // namespace
} // namespace topsix::Matches
