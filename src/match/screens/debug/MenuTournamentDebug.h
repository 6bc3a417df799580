#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Over the home in a tournament's layout, with `Settings.debug`: wins the next match, or the whole tournament, of the
/// tutorial or the bracket. Each showing takes one press, so that a second tap wins nothing more.
class MenuTournamentDebug : public Ui<MenuTournamentDebug> {
public:
    void ButtonWinNextMatch() { Win(false); }
    void ButtonWinTournament() { Win(true); }

protected:
    void OnShowStart() override;

private:
    void Win(bool wholeTournament);

    bool pressed = false;

    REFLECT(MenuTournamentDebug, Ui, METHODS(ButtonWinNextMatch, ButtonWinTournament))
};

} // namespace topsix
