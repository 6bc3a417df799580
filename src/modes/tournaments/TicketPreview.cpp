/*
 * Plays one tournament's ticket on its own in a loop: the first frame makes sure the player's
 * records are loaded and starts the place lookup, then finishing the ticket leads back to showing
 * it.
 */
#include "modes/tournaments/TicketPreview.h"

#include "match/game/Game.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "services/geoip/GeoIp.h"

namespace topsix {

void TicketPreview::OnFirstFrame() {
    if (!Game::Instance()->playerSave)
        Game::Instance()->LoadRecords();
    GeoIp::Instance()->Initialize();
    BackgroundBlackDefault::Instance()->ShowBackground();
    ShowTicket();
}

void TicketPreview::ShowTicket() {
    const Handle<MenuTournamentTicket> ticket = MenuTournamentTicket::Instance();
    ticket->SetTournamentData(TournamentManager::Instance()->TournamentList().GetTournamentData(tournamentNum));
    // ShowTicket runs again as the callback of Hide, so a changed tournamentNum takes effect on
    // the next round.
    ticket->SetOnFinishCallback({this, [this, ticket] { ticket->Hide({this, &TicketPreview::ShowTicket}); }});
    ticket->Show();
}

} // namespace topsix
