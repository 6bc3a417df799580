#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Asks once for a rating in the store. Either answer goes on, once; the caller hides the popup.
class MenuRatingPopup : public Ui<MenuRatingPopup> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonYes();
    void ButtonNo() { continueCallback.InvokeOnce(); }

    REFLECT(MenuRatingPopup, Ui, METHODS(ButtonYes, ButtonNo))
};

} // namespace topsix
