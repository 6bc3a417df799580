/*
 * Fills the ticket from a tournament's data: the banner, when there is one, and the prize rows.
 */
#include "modes/tournaments/MenuTournamentTicket.h"

#include "modes/tournaments/TournamentBanner.h"
#include "modes/tournaments/TournamentPrize.h"
#include "modes/tournaments/screens/PrizeRows.h"

namespace topsix {

void MenuTournamentTicket::SetTournamentData(const TournamentData& data) {
    if (tournamentBanner)
        tournamentBanner->SetTournamentData(data);
    const TournamentPrize prize = TournamentPrize::Of(data);
    // A rule giving 5 pieces and 100 money shows 10 and 200.
    PrizeRows{prizePuzzle, prizeMoney, prizePuzzleText, prizeMoneyText}.Show({2 * prize.pieces, 2 * prize.money});
}

} // namespace topsix
