/*
 * Checks the scripted answers of the computer opponents and the choice of a difficulty for the
 * next one. Initialize draws a script of five to eight attempts, each with a moment between 0 and
 * 1, and UpdateAnswer then releases those attempts as time passes. The expected right and wrong
 * answers come from the presets table, which is indexed by the same difficulty as the shipped
 * profiles. ChooseDifficulty is tested apart from the profiles, as a function of its inputs.
 */
#include "match/opponents/ContestantAi.h"

#include "engine/assets/Assets.h"
#include "match/game/Settings.h"
#include "match/opponents/DifficultyChoice.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix::Contestants {
namespace {

using ContestantAiTest = FrameworkTest;

/// The board answers that a preset names, by attempt: first, second, third, last but one, last; -1 for wrong.
constexpr int presets[13][5] = {
    {5, -1, -1, 3, -1}, {-1, -1, 3, 5, -1}, {4, -1, 1, -1, -1}, {2, -1, 5, 3, -1}, {1, -1, 5, 3, 4},
    {1, -1, 4, 5, 2},   {4, -1, 0, 5, 3},   {3, -1, 0, 5, 2},   {0, -1, 5, 4, 3},  {0, -1, 4, 2, 1},
    {0, -1, 2, 3, 1},   {0, -1, 1, 3, 2},   {0, 1, -1, 2, 3},
};

// Flattens a script into the notation of the presets table, so that both can be compared as plain
// lists: the board index for a right answer, -1 for a wrong one.
std::vector<int> Named(const ContestantAi& ai) {
    std::vector<int> named;
    for (const ContestantAi::Answer& answer : ai.Answers())
        named.push_back(answer.GoodAnswer() ? answer.IndexOfAnswer() : -1);
    return named;
}

TEST_F(ContestantAiTest, TheShippedProfilesRunFromTheEasiestPresetToTheHardest) {
    const Settings& settings = *Settings::Instance();
    ASSERT_EQ(settings.contestantAis.size(), 13u);
    for (int difficulty = 0; difficulty < 13; ++difficulty)
        EXPECT_EQ(settings.GetContestantAi(difficulty)->OldAiIndex(), difficulty);
    // Difficulties outside 0 to 12 are clamped to the nearest end, so a caller need not check the
    // range first.
    EXPECT_EQ(settings.GetContestantAi(20), settings.contestantAis.back());
    EXPECT_EQ(settings.GetContestantAi(-1), settings.contestantAis.front());
    EXPECT_EQ(settings.GetContestantAi(0)->AiName(), "Intro");
}

TEST_F(ContestantAiTest, EveryScriptFallsInsideTheRoundAndNamesItsPresetsAnswers) {
    const Settings& settings = *Settings::Instance();
    std::set<std::size_t> lengths;
    // The length and the moments vary from one Initialize to the next. Forty draws of thirteen
    // profiles give 520 scripts, enough for all four lengths to turn up in the set checked at the
    // end.
    for (int draw = 0; draw < 40; ++draw)
        for (int difficulty = 0; difficulty < 13; ++difficulty) {
            ContestantAi& ai = *settings.GetContestantAi(difficulty);
            ai.Initialize();
            const std::vector<int> named = Named(ai);
            const std::size_t count = named.size();
            lengths.insert(count);
            // This has to stop the test before count - 2 is computed below, since an unsigned
            // count under 2 would wrap around.
            ASSERT_GE(count, 5u);
            const int* preset = presets[difficulty];
            // Attempts between the third and the last but one stay at -1. Preset 0 with a count of
            // 7 fills positions 0, 1, 2, 5 and 6 and gives 5, -1, -1, -1, -1, 3, -1; with a count
            // of 5 there is no gap.
            std::vector<int> expected(count, -1);
            for (const auto& [slot, position] : {std::pair{0, 0u}, {1, 1u}, {2, 2u}, {3, count - 2}, {4, count - 1}})
                expected[position] = preset[slot];
            EXPECT_EQ(named, expected) << "preset " << difficulty;

            EXPECT_GE(ai.Answers().front().At(), 0.05f - 1e-6f);
            EXPECT_LE(ai.Answers().front().At(), 0.15f + 1e-6f);
            for (const ContestantAi::Answer& answer : ai.Answers()) {
                EXPECT_GT(answer.At(), 0);
                EXPECT_LT(answer.At(), 1);
            }
        }
    EXPECT_EQ(lengths, (std::set<std::size_t>{5, 6, 7, 8}));
}

TEST_F(ContestantAiTest, AnUnknownPresetAnswersNothingRight) {
    // Presets run from 0 to 12, so 13 is the first index without one. The script is still built,
    // with wrong answers throughout, and the problem is logged.
    Assets::Provide("opponents/odd", "{aiName: Odd, oldAiIndex: 13}");
    ContestantAi& ai = *Assets::Load<ContestantAi>("opponents/odd");
    ai.Initialize();
    EXPECT_THAT(Named(ai), testing::Each(-1));
    EXPECT_TRUE(WasLogged("No IA with this index"));
}

TEST_F(ContestantAiTest, AttemptsComeOneAFrameOnceTheirMomentIsPast) {
    ContestantAi& ai = *Settings::Instance()->GetContestantAi(12);
    ai.Initialize();
    // Both outputs start with values that a refusal must overwrite: good becomes false and index
    // becomes -1 even when no attempt is released.
    bool good = true;
    int index = 7;
    const float first = ai.Answers()[0].At();
    // The moment itself does not count as past. The next float above it, used below, is the
    // earliest time that releases the attempt.
    EXPECT_FALSE(ai.UpdateAnswer(first, good, index));
    EXPECT_FALSE(good);
    EXPECT_EQ(index, -1);
    ASSERT_TRUE(ai.UpdateAnswer(std::nextafter(first, 1.f), good, index));
    EXPECT_TRUE(good);
    EXPECT_EQ(index, 0);

    // The first attempt was taken above, so it is entered by hand. At time 1 the moments of all
    // the others are past, yet each call releases one of them, and the loop ends when none is
    // left.
    std::vector<int> released{0};
    while (ai.UpdateAnswer(1, good, index))
        released.push_back(good ? index : -1);
    EXPECT_EQ(released, Named(ai));
}

TEST_F(ContestantAiTest, TheDebugLogsGiveMomentsInSeconds) {
    ContestantAi& ai = *Settings::Instance()->GetContestantAi(8);
    const std::string lines = ai.DebugNewAnswers();
    EXPECT_THAT(lines, testing::StartsWith("[0] 0 at 0."));
    EXPECT_THAT(lines, testing::ContainsRegex(R"(\[1\] x at 0\.[0-9][0-9]% -> [0-9]+s)"));
    EXPECT_THAT(ai.DebugOldAnswers(), testing::StartsWith("[0] 0 at "));
    // Preset 8 is 0, wrong, 5, 4, 3, so four lines are expected, in the order of the attempts and
    // without the wrong ones.
    EXPECT_THAT(ai.CompareGoodAnswers(20),
                testing::MatchesRegex("Answer 0 : 0[2-6]s -> 0[2-6]s\nAnswer 5 : [0-9]{2}s -> [0-9]{2}s\n"
                                      "Answer 4 : [0-9]{2}s -> [0-9]{2}s\nAnswer 3 : [0-9]{2}s -> [0-9]{2}s\n"));
}

TEST(DifficultyChoiceTest, FollowsThePlayersRecentResults) {
    struct Case {
        const char* what;
        DifficultyInputs inputs;
        int expected;
    };
    // The parentheses matter: they make ten results of 1, while braces would make the two results
    // 10 and 1.
    const std::vector<int> allWon(10, 1);
    // Eight wins in ten, but the run at the end is two long, so counting the whole list and
    // counting its tail give different numbers.
    const std::vector<int> lastTwoWon{0, 1, 1, 1, 1, 1, 1, 0, 1, 1};
    // The same ten wins lead to different choices as the question number grows: in the first
    // round, question 10 gives 6 and question 30 gives 9. The last input is the number of
    // profiles, and with four of them that 9 is cut to 3.
    const Case cases[] = {
        {"a new player's second question", {allWon, 2, 1, 0, 0, 13}, 0},
        {"question 4 with no win", {{0, 0, 0}, 4, 0, 0, 0, 13}, 2},
        {"question 6 in the third round", {{1, 1, 1}, 6, 2, 0, 0, 13}, 1},
        {"question 10, many wins", {allWon, 10, 0, 0, 0, 13}, 6},
        {"first round, ten wins", {allWon, 30, 0, 0, 0, 13}, 9},
        {"second round, no win", {{}, 30, 1, 0, 0, 13}, 2},
        {"third round after two wins", {lastTwoWon, 30, 2, 6, 0, 13}, 4},
        {"third round, no results on record", {{}, 30, 2, 0, 0, 13}, 1},
        {"third round, one result on record", {{1}, 30, 2, 12, 0, 13}, 4},
        {"a fourth round keeps its difficulty", {{}, 30, 3, 0, 4, 13}, 5},
        {"a fourth round at 0 stays there", {{}, 30, 3, 0, 0, 13}, 0},
        {"a count before any question", {{1}, 0, 0, 0, 0, 13}, 4},
        {"few profiles cap the choice", {allWon, 30, 0, 0, 0, 4}, 3},
        {"a single profile", {allWon, 30, 0, 0, 0, 1}, 1},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ChooseDifficulty(test.inputs), test.expected) << test.what;
}

} // namespace
} // namespace topsix::Contestants
