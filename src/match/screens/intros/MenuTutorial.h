#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

class TournamentBanner;
class TournamentData;

/// The card before the first round of a bracket that asks for it: which place the tournament is for, and how to
/// become its champion. Its button calls back once; the round hides it.
class MenuTutorial : public Ui<MenuTutorial> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }
    /// The player's place of the tournament's kind, drawn as the lookup gives it, or the world's name of the locale;
    /// upper-cased. The card names the place as the banners do.
    void SetTournamentText(const TournamentData& tournamentData);

    void Check(const Checker& check) const;

private:
    Handle<TournamentBanner> tournamentBanner;

    REFLECT(MenuTutorial, Ui, FIELDS(tournamentBanner), METHODS(ButtonContinue))
};

} // namespace topsix
