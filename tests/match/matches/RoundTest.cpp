/*
 * Drives single rounds on a bank of one question: typed answers, timer, pause, skip, the opponent,
 * the outro and restored records. Play brings a round into its play phase, Wait and Frames move
 * time on, and the recording stage collects the boxes, presses and results that the round sends
 * out. The six slots are worth 30, 25, 20, 12, 8 and 5 points, 100 together. Time counts once the
 * first second of play has passed and the keyboard is open, which is why many waits are a second
 * longer than the time they expect.
 */
#include "match/game/Settings.h"
#include "match/matches/MatchFixture.h"
#include "match/opponents/ContestantAi.h"
#include "match/questions/QuestionSave.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/LocalFirebase.h"

#include "framework/ui/screens/VorlaUi.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/question/MenuQuestion.h"
#include "meta/screens/ScreenSeams.h"
#include <gmock/gmock.h>
#include <sstream>

namespace topsix::Matches {
namespace {

using Types = AnswerBox::Types;

class RoundTest : public MatchFixture {
protected:
    /// The outcomes of the player's boxes, in order.
    std::vector<Types> PlayerOutcomes() const {
        std::vector<Types> types;
        for (const AnswerBox& box : stage->playerBoxes)
            types.push_back(box.type);
        return types;
    }
};

TEST_F(RoundTest, EachKindOfAnswerLandsInItsOutcome) {
    Round& round = Play();
    ASSERT_EQ(round.State(), RoundStates::Game);

    round.PlayerSubmit("Banana");
    round.PlayerSubmit("bananna"); // misspelt, and already given
    round.PlayerSubmit("strawbery");
    round.PlayerSubmit("pear"); // a further answer takes the sixth slot, which is filled: the fifth
    round.PlayerSubmit("rocket");
    round.PlayerSubmit("IDK");
    round.PlayerSubmit(" idk");   // not a don't-know phrase as typed
    round.PlayerSubmit("   ");    // nothing at all
    round.PlayerSubmit("\u3000"); // nor is the wide space of a CJK keyboard
    // Nine submissions give seven boxes, and the count of given answers agrees: blank input
    // produces neither.
    EXPECT_EQ(PlayerOutcomes(), (std::vector<Types>{Types::Good, Types::AlreadyGiven, Types::Good, Types::Good,
                                                    Types::Wrong, Types::Idk, Types::Wrong}));
    EXPECT_EQ(stage->playerBoxes[0].answer, "Banana");
    EXPECT_EQ(stage->playerBoxes[3].points, 8);
    EXPECT_EQ(round.PlayerScore(), 25 + 5 + 8);
    EXPECT_EQ(round.PlayerAnswerGivenCount(), 7);
    EXPECT_EQ(Player().Key(), 0);

    // The three good answers before this brought no key; the answer in the top slot does.
    round.PlayerSubmit("apple");
    EXPECT_TRUE(stage->playerBoxes.back().key);
    EXPECT_EQ(Player().Key(), 1);
}

TEST_F(RoundTest, SubmissionsOutsidePlayAreDropped) {
    Round& round = Play();
    round.PauseGame();
    round.PlayerSubmit("apple");
    // The answer is dropped, not kept for later: after the resume apple is still free and pays its
    // 30.
    EXPECT_TRUE(stage->playerBoxes.empty());
    round.ResumeGame();
    round.PlayerSubmit("apple");
    EXPECT_EQ(round.PlayerScore(), 30);
}

TEST_F(RoundTest, TheTimerRunsOnlyOnceTheKeyboardIsOpenAndASecondHasPassed) {
    stage->keyboardOpensAtOnce = false;
    Round& round = Play();
    Wait(3);
    EXPECT_EQ(round.ProgressionTime(), 0);

    stage->OpenKeyboard();
    Wait(2);
    // The first second of play went by during the three seconds without a keyboard, so both
    // conditions hold when it opens and the two seconds count in full.
    EXPECT_NEAR(round.ProgressionTime(), 2, 0.05f);
}

TEST_F(RoundTest, TheTimerWaitsForTheFirstSecondOfPlay) {
    Round& round = Play();
    Wait(0.9f);
    EXPECT_EQ(round.ProgressionTime(), 0);
    Wait(1);
    // 1.9 seconds have passed in all, and the first one does not count. The percentage is a
    // fraction of the round's duration, not a number up to 100.
    EXPECT_NEAR(round.ProgressionTime(), 0.9f, 0.05f);
    EXPECT_NEAR(round.ProgressionPercentage(), 0.9f / Settings::Instance()->roundDuration, 0.002f);
}

TEST_F(RoundTest, APauseBeforeTheKeyboardIsOpenAsksForItAgainOnResume) {
    stage->keyboardOpensAtOnce = false;
    Round& round = Play();
    round.PauseGame();
    EXPECT_EQ(round.State(), RoundStates::Pause);
    round.ResumeGame();
    // The recording stage forgets its waiting callbacks when the keyboard is closed. If the
    // resumed round did not ask again, this call would reach nobody and the timer would stay at 0.
    stage->OpenKeyboard();
    Wait(3);
    EXPECT_GT(round.ProgressionTime(), 1.5f);
}

TEST_F(RoundTest, NoTimeCountsWhilePaused) {
    Round& round = Play();
    Wait(2);
    round.PauseGame();
    const float counted = round.ProgressionTime();
    Wait(5);
    // Exact equality is meant: not even one frame may be added during the pause.
    EXPECT_EQ(round.ProgressionTime(), counted);
    EXPECT_EQ(round.State(), RoundStates::Pause);
}

TEST_F(RoundTest, TheOpponentAnswersOnItsScheduleAndNeverEarnsAKey) {
    Round& round = Play();
    // The profile is shared, and draws a new script for the next round.
    const std::vector<Contestants::ContestantAi::Answer> script = round.ContestantAi()->Answers();
    // One of the two extra seconds makes up for the first second, which does not count; the other
    // leaves room for the last answer and the end of the round.
    Wait(Settings::Instance()->roundDuration + 2);

    std::vector<float> at;
    for (const RecordingStage::Press& press : stage->presses)
        if (press.side == Side::Opponent)
            at.push_back(press.at);
    ASSERT_EQ(at.size(), script.size());
    // Both values are fractions of the round. A press falls on a frame, so it may come a little
    // after its scheduled moment but never before it.
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_GE(at[i], script[i].At()) << i;

    int points = 0;
    for (const AnswerBox& box : stage->opponentBoxes) {
        EXPECT_FALSE(box.key);
        points += box.points;
    }
    // Without this the sum below could agree as 0 with 0. The points are compared before the
    // round's weight is applied.
    EXPECT_GT(points, 0);
    EXPECT_EQ(round.OpponentScore(), points);
    EXPECT_EQ(Player().Key(), 0);
}

TEST_F(RoundTest, TheRoundEndsOnTime) {
    Round& round = Play();
    Wait(Settings::Instance()->roundDuration + 1.5f);
    EXPECT_EQ(round.State(), RoundStates::Outro);
    EXPECT_TRUE(round.IsCompleted());
    // The comparison is exact because the time stops at the duration, even though the last frame
    // may reach beyond it.
    EXPECT_EQ(round.ProgressionTime(), Settings::Instance()->roundDuration);
    EXPECT_EQ(MatchManager::Instance()->GetQuestionSave().NumberOfQuestionCompleted(), 1);
}

TEST_F(RoundTest, TheRoundEndsOnTheFrameAfterTheSixthSlot) {
    Round& round = Play();
    // Lets about half a second count, so that the check below 1 further down shows that the full
    // board ended the round and not the timer.
    Wait(1.5f);
    for (const char* answer : {"apple", "banana", "orange", "grape", "cherry"})
        round.PlayerSubmit(answer);
    bool filled = false;
    // The five answers make 95 points, and the hint fills the slot left over, strawberry with 5,
    // to reach 100. The callback tells whether a slot was filled.
    round.PlayerUseHint({this, [&](bool value) { filled = value; }});
    EXPECT_TRUE(filled);
    EXPECT_EQ(stage->playerBoxes.back().type, Types::Hint);
    EXPECT_EQ(round.PlayerScore(), 100);
    // Filling the last slot does not end the round within the call; the state changes on the next
    // frame.
    EXPECT_EQ(round.State(), RoundStates::Game);

    Frames();
    EXPECT_EQ(round.State(), RoundStates::Outro);
    EXPECT_LT(round.ProgressionTime(), 1);
    // The whole outro ran: the player scored, so the claim offers the score times the multiplicator.
    EXPECT_EQ(stage->roundWinners, std::vector<bool>{true});
    EXPECT_EQ(stage->rewards, std::vector<int>{100});
    EXPECT_EQ(Current().RoundIndex(), 1);
}

TEST_F(RoundTest, ATieGoesToThePlayerAndANullScoreClaimsNothing) {
    Round& round = Play();
    round.DebugPlayerWin();
    round.LoadRound({"fruit", 0, 1, 0, 0, false}); // scores back to a tie of nothing
    round.PlayerSubmit("apple");                   // six slots are filled: already given
    Frames();
    EXPECT_EQ(round.State(), RoundStates::Outro);
    EXPECT_EQ(stage->roundWinners, std::vector<bool>{true});
    // 0 against 0 is won by the player and recorded as a 1, but a reward of 0 is not offered.
    EXPECT_TRUE(stage->rewards.empty());
    EXPECT_EQ(Player().VictoriesLastRounds().back(), 1);

    bool filled = true; // a hint tapped once the round is over scores nothing
    round.PlayerUseHint({this, [&](bool value) { filled = value; }});
    EXPECT_FALSE(filled);
}

TEST_F(RoundTest, ASkipDrawsANewQuestionAndStartsAgainFromNothing) {
    Round& round = Play();
    Wait(2);
    round.PlayerSubmit("apple");
    round.PauseGame();
    round.ResetGame();
    round.ResetGame(); // a second tap does nothing more
    EXPECT_EQ(round.PlayerScore(), 0);
    EXPECT_EQ(round.State(), RoundStates::Pause);
    EXPECT_EQ(stage->between, std::vector<std::string>{"skip"}) << "the old question goes at once";
    // The skipped question and its replacement both count as started; the second tap adds no
    // third.
    EXPECT_EQ(MatchManager::Instance()->GetQuestionSave().NumberOfQuestionStarted(), 2);
    Wait(2.5f);
    EXPECT_EQ(stage->between, (std::vector<std::string>{"skip", "resume"}));
    EXPECT_EQ(round.State(), RoundStates::Game);
    // With one question in the bank the draw returns the same board. Apple paying 30 again shows
    // that its slot was emptied by the skip.
    round.PlayerSubmit("apple");
    EXPECT_EQ(round.PlayerScore(), 30);
}

/// A set that keeps the intro, and the result of the round, waiting until told.
class HoldingStage : public RecordingStage {
public:
    // While a callback is held, the round stays where it is: in its intro, or in its outro instead
    // of giving way to the next round. The test looks at both states.
    Callback<> intro, result;

    void PlayIntro(Round&, const RoundIntro&, Callback<> done) override { intro = std::move(done); }
    void ShowRoundResult(Round&, bool, Callback<> done) override { result = std::move(done); }
};

TEST_F(RoundTest, TheSkipButtonTakesATapOnlyWhileTheRoundIsInPlay) {
    auto holding = std::make_shared<HoldingStage>();
    // The stage is replaced before Play, because Load hands over whatever `stage` points to at
    // that moment.
    stage = holding;
    Build("components: [VorlaUi]\nchildren:\n  - use: screens/MenuQuestion");
    std::vector<std::string> placements;
    // Stands in for the rewarded video and reports it as watched at once. The list shows whether
    // the screen asked for one at all.
    PerRun<ScreenSeams>().showRewardedVideo = [&](const std::string& placement, Callback<bool> done) {
        placements.push_back(placement);
        done.Invoke(true);
    };
    MenuQuestion& screen = *MenuQuestion::Instance();
    Round& round = Play();
    screen.Show();
    Frames();

    // Under the skip tutorial's card play has not begun: the free skip waits for it.
    screen.ShowSkipButton(5, true);
    ASSERT_EQ(round.State(), RoundStates::Intro);
    screen.ButtonSkipQuestionFree();
    // The early tap is not used up: the offer remains, and the same button works as soon as the
    // intro is done.
    EXPECT_TRUE(screen.SkipOffered());
    holding->intro.InvokeOnce();
    screen.ButtonSkipQuestionFree();
    EXPECT_EQ(round.State(), RoundStates::Pause);
    Wait(3);
    EXPECT_EQ(stage->between, (std::vector<std::string>{"skip", "resume"}));
    EXPECT_EQ(round.State(), RoundStates::Game);

    // Once the round is over, a video would skip nothing.
    round.DebugPlayerWin();
    Frames();
    ASSERT_EQ(round.State(), RoundStates::Outro);
    screen.ShowSkipButton(5, false);
    screen.ButtonSkipQuestionRewarded();
    // The button has to check the state before it asks for the video, or the player would watch
    // one and gain nothing.
    EXPECT_TRUE(placements.empty());
}

TEST_F(RoundTest, ARestoredRoundCutShortReplaysItsQuestionFromNothing) {
    Match& match = Load();
    match.InitializeMatch();
    Round& cut = *match.Rounds()[0];
    Round& done = *match.Rounds()[1];
    // Apple and banana were found before the game was cut off; the slots are empty again, and so are the points.
    cut.LoadRound({"fruit", 0, 1, 55, 20, false});
    done.LoadRound({"fruit", 1, 2, 55, 45, true});
    // The last argument decides: an unfinished round drops its saved 55 and 20, while the
    // completed one keeps its 55.
    EXPECT_EQ(cut.PlayerScore(), 0);
    EXPECT_EQ(cut.OpponentScore(), 0);
    EXPECT_EQ(done.PlayerScore(), 55);

    match.StartNextRound();
    cut.PlayerSubmit("apple");
    cut.PlayerSubmit("banana");
    // 30 for apple and 25 for banana. Had the saved points been kept, the same two answers would
    // have made it 110.
    EXPECT_EQ(cut.PlayerScore(), 55) << "each answer is paid once";
    EXPECT_EQ(cut.CreateRoundSave().QuestionId, "fruit");
}

TEST_F(RoundTest, ADamagedRecordKeepsTheRoundInItsPlaceAndWeight) {
    Match& match = Load();
    match.InitializeMatch();
    Round& round = *match.Rounds()[0];
    // The index -1, the weight 0 and the score -40 are all out of range. The round keeps the index
    // 0 and the weight 1 it was set up with, and the score becomes 0. A weight of 0 would have
    // turned the reward of 100 below into nothing.
    round.LoadRound({"fruit", -1, 0, -40, 0, false});
    EXPECT_EQ(round.RoundIndex(), 0);
    EXPECT_EQ(round.Multiplicator(), 1);
    EXPECT_EQ(round.PlayerScore(), 0);

    match.StartNextRound();
    round.DebugPlayerWin();
    Frames();
    EXPECT_EQ(stage->rewards, std::vector<int>{100});
    EXPECT_EQ(Current().RoundIndex(), 1) << "the match heard of the round's end";
}

TEST_F(RoundTest, AnswersAndTheEndAreReported) {
    // The analytics are initialized and collection is switched on before the round starts, so that
    // its events reach the log.
    VorlaSdk::Instance()->Firebase().Initialize();
    FirebaseSdk::Get().SetAnalyticsCollectionEnabled(true);
    LMFirebase::Instance()->InitializationComplete(true);
    Round& round = Play();
    Wait(1.5f);
    round.PlayerSubmit("bananna");
    round.PlayerSubmit("   ");
    round.PlayerSubmit("idk");
    round.DebugPlayerWin();
    // Puts the score at 20 against 20 on a full board, so the event for the end has to name the
    // winner of a tie.
    round.LoadRound({"fruit", 0, 1, 20, 20, false});
    Frames();

    JsonLinesLog& log = PerRun<LocalFirebase>().Events();
    // Lines may still be waiting in the log, so it is flushed before the file is read back.
    log.Flush();
    std::vector<std::string> lines;
    std::istringstream text(host.DataFiles().Read(log.Name()).value_or(""));
    for (std::string line; std::getline(text, line);)
        if (line.find(R"("event":"Answer")") != std::string::npos ||
            line.find(R"("event":"Game_end")") != std::string::npos)
            lines.push_back(line);
    // Two answers and the end of the round. The blank submission leaves no event and takes no
    // number, so the don't-know phrase after it is answer 2.
    ASSERT_EQ(lines.size(), 3u);
    using testing::HasSubstr;
    // The event carries the word as it was typed, misspelling included, yet marks it as correct.
    EXPECT_THAT(lines[0], HasSubstr(R"("Answer":"bananna","Question_ID":"fruit","Answer_num":1,"Correct":"Yes")"));
    EXPECT_THAT(lines[1], HasSubstr(R"("Answer_num":2,"Correct":"No")"));
    EXPECT_THAT(lines[2], HasSubstr(R"("Winner":"P1")"));
    // Of the 1.5 seconds waited about half a second has counted. The fraction is left open,
    // because it depends on the frames.
    EXPECT_THAT(lines[2], HasSubstr(R"("Remaining_time":39.)"));
}

} // namespace
} // namespace topsix::Matches
