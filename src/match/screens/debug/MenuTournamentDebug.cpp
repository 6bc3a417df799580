/*
 * Wins the next match or the whole of the current tournament, after finding which of two kinds it
 * is, and lets one such press through for each showing.
 */
#include "match/screens/debug/MenuTournamentDebug.h"

#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentTutorial.h"

namespace topsix {

void MenuTournamentDebug::OnShowStart() {
    Ui::OnShowStart();
    pressed = false;
}

void MenuTournamentDebug::Win(bool wholeTournament) {
    const Handle<TournamentManager> manager = TournamentManager::Existing();
    Tournament* tournament = manager ? manager->CurrentTournament() : nullptr;
    if (!tournament || pressed)
        return;
    // Set before the win runs, so that a press arriving during it is already refused. A tournament
    // of neither kind clears it again, as nothing was won.
    pressed = true;
    if (auto* bracket = dynamic_cast<TournamentDefault*>(tournament))
        wholeTournament ? bracket->DebugWinTournament() : bracket->DebugWinNextMatch();
    else if (auto* tutorial = dynamic_cast<TournamentTutorial*>(tournament))
        wholeTournament ? tutorial->DebugWinTournament() : tutorial->DebugWinNextMatch();
    else
        pressed = false;
}

} // namespace topsix
