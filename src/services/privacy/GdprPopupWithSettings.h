#pragma once

#include "framework/ui/screens/Ui.h"
#include "services/privacy/GdprForm.h"

namespace topsix {

/// The consent form as a screen of its own, for builds that ask through it: the same pages and buttons, set up by
/// `InitializePopup`, and an answer that goes to its callback alone, leaving the consent status as it is. Nothing in
/// this game opens it.
class GdprPopupWithSettings : public GdprForm<Ui<GdprPopupWithSettings>> {
public:
    /// Shows the first page with the switches as given; `callback` gets analytics, advertising and whether to hide at
    /// once. Cancel, when enabled, gives back the analytics and advertising that it was set up with.
    void InitializePopup(bool analytics, bool marketing, bool age, bool cancel, Callback<bool, bool, bool> callback);

    void ButtonAcceptAll();
    void ButtonAccept();
    void ButtonCancel();

private:
    void Answer(bool analytics, bool marketing, bool hideInstantly);

    bool givenAnalytics = false, givenMarketing = false;

    REFLECT(GdprPopupWithSettings, GdprForm, METHODS(ButtonAcceptAll, ButtonAccept, ButtonCancel))
};

} // namespace topsix
