#pragma once

#include "services/privacy/GdprForm.h"
#include "services/publisher_sdk/LMGDPRDisplayAbstract.h"

namespace topsix {

/// The game's consent form: toggles for analytics, targeted advertising and age, accept all, accept (with a question
/// when something is left off), a panel of settings and, when it reopens an earlier answer, a cancel button. It edits
/// the consent status that it was opened with.
class GdprCustom : public GdprForm<LMGDPRDisplayAbstract<GdprCustom>> {
public:
    /// Which value of "GdprDisplay" picks this form.
    int RemoteConfigValue = 0;

    /// The next opening shows the current answer and a cancel button.
    static void SetIsModification();

    /// Sets the form up from the status, as a new one, and shows it.
    void Open(const LMGDPRStatus& current, Callback<const LMGDPRStatus&> validated);

    bool AcceptAll() const { return acceptAll; }
    /// The status that it edits.
    const LMGDPRStatus& Status() const { return status; }

    void ButtonAcceptAll();
    void ButtonAccept();
    void ButtonCancel();

private:
    void Accept(bool hideInstantly);

    bool acceptAll = false;
    bool defaultAnalytics = true, defaultMarket = true;

    REFLECT(GdprCustom, GdprForm, FIELDS(RemoteConfigValue, defaultAnalytics, defaultMarket),
            METHODS(ButtonAcceptAll, ButtonAccept, ButtonCancel))
};

} // namespace topsix
