#pragma once

#include "modes/tournaments/TournamentData.h"

namespace topsix {

/// The tournaments in the order a player meets them: entry 0 first, one entry on for each one won.
class TournamentList : public Asset {
public:
    std::vector<TournamentData> tournamentDatas;

    /// The entry at the index, clamped to the list, so that a player beyond its end replays the last.
    const TournamentData& GetTournamentData(int index) const;

    void Check(const Checker& check) const;

    REFLECT(TournamentList, Asset, FIELDS(tournamentDatas))
};

} // namespace topsix
