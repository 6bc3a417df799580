#pragma once

#include "match/contestants/ContestantColor.h"

#include <string>

namespace topsix {

enum class ContestantTypes { Unknown, Player, Opponent };
REFLECT_ENUM(ContestantTypes, Unknown, Player, Opponent)

/// A contestant, as the snapshots of matches and tournaments hold one. The fields' names are the saved keys.
struct ContestantDataSave {
    std::string Name;
    ContestantTypes Type = ContestantTypes::Unknown;
    /// The skin's guid.
    std::string SkinId;
    topsix::ContestantColor ContestantColor;

    REFLECT(ContestantDataSave, void, FIELDS(Name, Type, SkinId, ContestantColor))
};

} // namespace topsix
