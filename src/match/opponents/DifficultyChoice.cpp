/*
 * Turns recent results, the question count and the round's place in the match into a profile
 * index, keeping no state. One branch sets a base, by question count for new players and by round
 * after that; a base of 1 or more then goes up by one, within the cap.
 */
#include "match/opponents/DifficultyChoice.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace topsix::Contestants {
namespace {

constexpr int highestChoice = 9;
/// While the player is new, the highest difficulty for questions 4 to 20, by the number of the question.
constexpr std::array<int, 17> earlyLimits{3, 2, 2, 4, 3, 3, 5, 4, 4, 6, 5, 5, 7, 6, 6, 8, 7};
constexpr int firstLimited = 4;
constexpr int lastEarly = 20;

int Tier(int tournamentNum) {
    if (tournamentNum < 2)
        return 0;
    if (tournamentNum < 5)
        return 1;
    if (tournamentNum < 8)
        return 2;
    if (tournamentNum < 12)
        return 3;
    return 4;
}

/// The result that many rounds back, 1 the last; a round not on record counts as lost.
int Back(const std::vector<int>& results, std::size_t count) {
    // `count` starts at 1: with three results, 1 reads index 2 and 4 gives 0.
    return count <= results.size() ? results[results.size() - count] : 0;
}

} // namespace

int ChooseDifficulty(const DifficultyInputs& inputs) {
    const std::vector<int>& results = inputs.victoriesLastRounds;
    const int wins = std::accumulate(results.begin(), results.end(), 0);
    // With 13 profiles the cap is 9; with 6 it is 5.
    const int cap = std::clamp(highestChoice, 1, std::max(1, inputs.profileCount - 1));
    const int started = inputs.numberOfQuestionStarted;
    const int round = inputs.roundIndex;

    int difficulty = 0;
    if (started >= 1 && started < firstLimited)
        return 0;
    if (started >= firstLimited && started <= lastEarly) {
        // Question 4 after five wins: min(6, 3) is 3, and the final step makes it 4.
        difficulty = std::min(wins + 1, earlyLimits[static_cast<std::size_t>(started - firstLimited)]);
    } else if (round == 0) {
        difficulty = std::min(wins + 2, cap);
    } else if (round == 1) {
        difficulty = std::max(wins, 1);
    } else if (round == 2) {
        const int last = Back(results, 1);
        const int previous = Back(results, 2);
        // Wins older than the last two rounds decide the larger step. Eight wins including both of
        // those leave 6, so 3; in tournament 5 the base is 1 + 1 + 2 + 3 = 7, which ends as 8 - 4
        // = 4.
        const int stepUp = wins - last - previous > 5 ? 3 : 2;
        difficulty = std::clamp(last + previous + Tier(inputs.tournamentNum) + stepUp, 1, cap);
    } else {
        difficulty = inputs.currentDifficulty;
    }

    if (difficulty >= 1) {
        difficulty = std::clamp(difficulty + 1, 1, cap);
        if (round == 2)
            difficulty = std::clamp(difficulty - 4, 1, cap);
    }
    return difficulty;
}

} // namespace topsix::Contestants
