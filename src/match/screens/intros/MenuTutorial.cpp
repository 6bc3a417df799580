/*
 * Leaves the card's text to the banner, which is handed the tournament's data and so must be set.
 */
#include "match/screens/intros/MenuTutorial.h"

#include "engine/assets/Checker.h"
#include "modes/tournaments/TournamentBanner.h"

namespace topsix {

void MenuTutorial::Check(const Checker& check) const {
    check.Required(tournamentBanner);
}

void MenuTutorial::SetTournamentText(const TournamentData& tournamentData) {
    tournamentBanner->SetTournamentData(tournamentData);
}

} // namespace topsix
