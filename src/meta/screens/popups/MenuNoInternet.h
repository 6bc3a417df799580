#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The gate before a round or a room that would wait for the network. The game needs none, so it always passes.
class MenuNoInternet : public Ui<MenuNoInternet> {
public:
    Callback<> onInternetCallback;

    static bool CheckInternet() { return true; }
    static void DisplayNoInternetPopup(const Callback<>& callback) { callback.Invoke(); }
    void SetOnInternetCallback(Callback<> callback) { onInternetCallback = std::move(callback); }

    REFLECT(MenuNoInternet, Ui)
};

} // namespace topsix
