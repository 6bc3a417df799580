#include "modes/tournaments/MenuTournamentTicket.h"

#include "engine/text/Label.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "match/game/Settings.h"
#include "modes/tournaments/TournamentBanner.h"
#include "modes/tournaments/TournamentPrize.h"

namespace topsix {

void MenuTournamentTicket::SetTournamentData(const TournamentData& data) {
    if (tournamentBanner)
        tournamentBanner->SetTournamentData(data);
    const TournamentPrize prize = TournamentPrize::Of(data);
    const int pieces = 2 * prize.pieces, money = 2 * prize.money;
    if (prizePuzzle)
        prizePuzzle->SetActive(pieces > 0);
    if (prizeMoney)
        prizeMoney->SetActive(money > 0);
    if (prizePuzzleText)
        prizePuzzleText->SetText(std::to_string(pieces));
    if (prizeMoneyText)
        prizeMoneyText->SetText(Settings::Instance()->elementNumericFormat->Format(money));
}

} // namespace topsix
