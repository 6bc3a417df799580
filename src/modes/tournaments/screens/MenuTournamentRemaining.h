#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class Label;

/// How many contestants are left after an elimination, counted down from the field before it; then a tap starts
/// the next match, once. The continuation outlasts a hide of the screen.
class MenuTournamentRemaining : public Ui<MenuTournamentRemaining> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    /// Counts from `from` to `to` over `duration`, showing the nearest whole number; a zero duration shows `to`.
    void SetRemainingCount(int from, int to, float duration);
    /// The tap comes in after a moment, and counts from then on.
    void DisplayTapToContinue();
    void ButtonContinue() { continueCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    Handle<Label> remainingCountText;
    Handle<CanvasGroup> remainingCanvasGroup, tapToContinueCanvasGroup;
    Handle<SceneObject> fullScreenButton;
    Tween countTween, buttonTween;

    REFLECT(MenuTournamentRemaining, Ui,
            FIELDS(remainingCountText, remainingCanvasGroup, tapToContinueCanvasGroup, fullScreenButton),
            METHODS(ButtonContinue))
};

} // namespace topsix
