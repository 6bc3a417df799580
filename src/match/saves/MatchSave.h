#pragma once

#include "match/contestants/ContestantDataSave.h"
#include "match/saves/RoundSave.h"

#include <optional>
#include <vector>

namespace topsix {

/// A match between two rounds, to resume it from. The fields' names are the saved keys.
struct MatchSave {
    int MatchIndex = -1;
    /// The index of the last completed round. Any value but 0, 1 or 2 means that there is no match to resume.
    int RoundCompleted = -1;
    bool HasHint = false;
    bool FreeHint = false;
    std::optional<ContestantDataSave> OpponentDataSave;
    /// Every round of the match in order, completed or not.
    std::vector<RoundSave> Rounds;

    REFLECT(MatchSave, void, FIELDS(MatchIndex, RoundCompleted, HasHint, FreeHint, OpponentDataSave, Rounds))
};

} // namespace topsix
