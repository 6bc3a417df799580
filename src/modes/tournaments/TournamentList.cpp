/*
 * Looks tournaments up by a clamped number, which needs at least one entry, and so Check asks for
 * a list that isn't empty.
 */
#include "modes/tournaments/TournamentList.h"

#include "engine/assets/Checker.h"

#include <algorithm>

namespace topsix {

const TournamentData& TournamentList::GetTournamentData(int index) const {
    // With 5 entries, index 7 gives entry 4 and index -1 gives entry 0.
    return tournamentDatas[std::clamp(index, 0, int(tournamentDatas.size()) - 1)];
}

void TournamentList::Check(const Checker& check) const {
    check.NotEmpty(tournamentDatas);
}

} // namespace topsix
