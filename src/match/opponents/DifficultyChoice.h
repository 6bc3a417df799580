#pragma once

#include <vector>

namespace topsix::Contestants {

/// What the choice of the opponent's difficulty for a round looks at.
struct DifficultyInputs {
    /// Oldest first: 1 for each of the player's last rounds won or tied, 0 for each lost.
    std::vector<int> victoriesLastRounds;
    /// Questions the player has started, this round's included.
    int numberOfQuestionStarted = 0;
    /// 0 for the first round of the match.
    int roundIndex = 0;
    int tournamentNum = 0;
    /// The round's difficulty so far, kept by a round with an index beyond the third.
    int currentDifficulty = 0;
    int profileCount = 1;
};

/// The index into the profiles for a round. It depends on its inputs alone. A new player's first three questions
/// get 0; later ones climb with the recent wins, stay at most 9, and the third round of a match comes out lower.
/// Rounds missing from `victoriesLastRounds` count as lost.
int ChooseDifficulty(const DifficultyInputs& inputs);

} // namespace topsix::Contestants
