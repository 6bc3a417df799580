#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The card that waits for a tap after a punishment.
class MenuContinue : public Ui<MenuContinue> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }

    REFLECT(MenuContinue, Ui, METHODS(ButtonContinue))
};

} // namespace topsix
