/*
 * Fills in the player's name and colour at each showing, pops the panel in and schedules the tap.
 * No further call is needed to offer it.
 */
#include "modes/tournaments/screens/MenuTournamentVictory.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "modes/tournaments/screens/TapToContinue.h"

namespace topsix {

namespace {

constexpr float tapDelay = 1, tapFade = 0.5f;

} // namespace

void MenuTournamentVictory::Check(const Checker& check) const {
    check.Required(playerNameText);
    check.Required(victoryCanvasGroup);
    check.Required(tapToContinueCanvasGroup);
    check.Required(fullScreenButton);
}

void MenuTournamentVictory::OnShowStart() {
    Ui::OnShowStart();
    playerNameText->color = Settings::Instance()->playerContestantColor.ui;
    playerNameText->SetText(Game::Player().PlayerName());
    TapToContinue::PopIn(victoryCanvasGroup);
    // Drops a switch left from an earlier showing and hides the tap before Offer starts anew: the
    // button comes on at 1 s, just as the 0.5 s fade begins.
    TapToContinue::Withdraw(buttonTween, tapToContinueCanvasGroup, fullScreenButton);
    TapToContinue::Offer(this, buttonTween, tapToContinueCanvasGroup, fullScreenButton, tapFade, tapDelay);
}

} // namespace topsix
