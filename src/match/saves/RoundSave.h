#pragma once

#include "engine/assets/Reflect.h"

#include <string>

namespace topsix {

/// One round of a `MatchSave`. The fields' names are the saved keys.
struct RoundSave {
    /// Empty when the round had no question yet.
    std::string QuestionId;
    int RoundIndex = -1;
    int Multiplicator = 1;
    int PlayerScore = 0;
    int OpponentScore = 0;
    bool IsCompleted = false;

    REFLECT(RoundSave, void, FIELDS(QuestionId, RoundIndex, Multiplicator, PlayerScore, OpponentScore, IsCompleted))
};

} // namespace topsix
