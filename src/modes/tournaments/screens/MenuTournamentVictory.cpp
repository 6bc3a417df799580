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
    playerNameText->SetText(Game::Instance()->playerSave->PlayerName());
    TapToContinue::PopIn(victoryCanvasGroup);
    TapToContinue::SetButton(fullScreenButton, false);
    TapToContinue::Fade(tapToContinueCanvasGroup, 0, 0);
    TapToContinue::Fade(tapToContinueCanvasGroup, 1, tapFade, tapDelay);
    TapToContinue::SetButtonLater(this, buttonTween, fullScreenButton, tapDelay);
}

} // namespace topsix
