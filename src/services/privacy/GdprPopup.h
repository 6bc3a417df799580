#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// A plain consent popup: its continue button wakes once every switch is on (`TogglesCheck`), and answers once.
/// Nothing in this game opens it; the publisher SDK's form is `GdprCustom`.
class GdprPopup : public Ui<GdprPopup> {
public:
    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }

private:
    Callback<> continueCallback;

    REFLECT(GdprPopup, Ui, METHODS(ButtonContinue))
};

} // namespace topsix
