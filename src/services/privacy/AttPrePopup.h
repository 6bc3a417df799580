#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The pre-prompt before the app-tracking question of another platform; it answers once. Nothing in this game opens
/// it, since app tracking does not apply here.
class AttPrePopup : public Ui<AttPrePopup> {
public:
    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }

private:
    Callback<> continueCallback;

    REFLECT(AttPrePopup, Ui, METHODS(ButtonContinue))
};

} // namespace topsix
