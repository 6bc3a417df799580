#pragma once

#include "match/contestants/ContestantDataSave.h"

#include <memory>

namespace topsix {

/// A contestant of a match: who fills a slot of the board, and whose colours the screens take. The match shares it
/// with the slots that the contestant fills.
class ContestantData {
public:
    std::string name;
    ContestantTypes type = ContestantTypes::Unknown;
    /// The skin's guid; empty for the default skin.
    std::string skinId;
    ContestantColor contestantColor;

    /// The player, by the name of the player's record and the player's colours.
    static std::shared_ptr<ContestantData> CreatePlayerContestant();
    /// An opponent; without a skin's guid it wears the default skin.
    static std::shared_ptr<ContestantData> CreateOpponentContestant(std::string name, ContestantColor color,
                                                                    std::string skinId = {});
    static std::shared_ptr<ContestantData> CreateContestantFromSave(const ContestantDataSave& save);
    ContestantDataSave GetDataSave() const;
};

} // namespace topsix
