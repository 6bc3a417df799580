#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

class Label;
class TournamentBanner;
class TournamentData;

/// Announces the tournament the player is about to start, with the best prize it can pay: twice what the prize rule
/// gives. Join goes on once.
class MenuTournamentTicket : public Ui<MenuTournamentTicket> {
public:
    Handle<TournamentBanner> tournamentBanner;
    Callback<> onFinishCallback;
    Handle<SceneObject> prizePuzzle, prizeMoney;
    Handle<Label> prizePuzzleText, prizeMoneyText;

    void SetTournamentData(const TournamentData& data);
    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    void ButtonJoin() { onFinishCallback.InvokeOnce(); }

    REFLECT(MenuTournamentTicket, Ui,
            FIELDS(tournamentBanner, prizePuzzle, prizePuzzleText, prizeMoney, prizeMoneyText), METHODS(ButtonJoin))
};

} // namespace topsix
