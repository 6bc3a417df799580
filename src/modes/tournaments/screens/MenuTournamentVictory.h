#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class Label;

/// The won bracket: the player's name in the player's colour. Taps count only after the first second, and the first
/// one goes on, once. The continuation outlasts a hide of the screen.
class MenuTournamentVictory : public Ui<MenuTournamentVictory> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    Handle<Label> playerNameText;
    Handle<CanvasGroup> victoryCanvasGroup, tapToContinueCanvasGroup;
    Handle<SceneObject> fullScreenButton;
    Tween buttonTween;

    REFLECT(MenuTournamentVictory, Ui,
            FIELDS(playerNameText, victoryCanvasGroup, tapToContinueCanvasGroup, fullScreenButton),
            METHODS(ButtonContinue))
};

} // namespace topsix
