#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class Label;

/// Counts the contestants while the bracket's field fills, then waits for a tap. The tap goes on once: the
/// continuation is cleared as it is called, and it outlasts a hide of the screen.
class MenuTournamentSearching : public Ui<MenuTournamentSearching> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    /// "current/count", as 3/16.
    void UpdateSearch(int current, int count);
    /// The searching panel in and the tap out, each over half of `duration`; no tap meanwhile.
    void SetModeSearch(float duration);
    /// The searching panel out and the tap in, each over half of `duration`; the tap counts at once.
    void SetModeCompleted(float duration);
    void ButtonContinue() { continueCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    Handle<Label> numberText;
    Handle<CanvasGroup> searchingCanvasGroup, tapToContinueCanvasGroup;
    Handle<SceneObject> fullScreenButton;

    REFLECT(MenuTournamentSearching, Ui,
            FIELDS(numberText, searchingCanvasGroup, tapToContinueCanvasGroup, fullScreenButton),
            METHODS(ButtonContinue))
};

} // namespace topsix
