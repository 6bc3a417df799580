#pragma once

namespace topsix {

class TournamentData;

/// What winning a tournament pays. Pieces are paid only while enough are left for the doubled prize; withheld ones
/// turn into the extra coins, which are added at most once.
struct TournamentPrize {
    int pieces = 0;
    int money = 0;

    static TournamentPrize Of(const TournamentData& data);
};

} // namespace topsix
