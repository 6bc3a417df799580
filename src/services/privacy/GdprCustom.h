#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "services/publisher_sdk/LMGDPRDisplayAbstract.h"

#include <vector>

namespace topsix {

/// The game's consent form: toggles for analytics, targeted advertising and age, accept all, accept (with a question
/// when something is left off), a panel of settings and, when it reopens an earlier answer, a cancel button.
/// `continueCallback` gets analytics, advertising and whether to hide at once, once per opening.
class GdprCustom : public LMGDPRDisplayAbstract<GdprCustom> {
public:
    /// Which value of "GdprDisplay" picks this form.
    int RemoteConfigValue = 0;
    Callback<bool, bool, bool> continueCallback;

    /// The next opening shows the current answer and a cancel button.
    static void SetIsModification();

    /// Sets the form up from the status, as a new one, and shows it.
    void Open(const LMGDPRStatus& current, Callback<const LMGDPRStatus&> validated);

    bool AcceptAll() const { return acceptAll; }
    /// The status that it edits.
    const LMGDPRStatus& Status() const { return status; }

    void ButtonAcceptAll();
    void ButtonAccept();
    void ButtonSettings();
    void ButtonBack();
    void ButtonCancel();
    void SwitchToggle(bool on);

    void Check(const Checker& check) const;

private:
    void CheckMandatory();
    void Accept(bool hideInstantly);
    void Listen(bool on);
    void SetTogglesFrom(const LMGDPRStatus& from);

    Handle<SceneObject> continueButtonDisabled, continueButtonEnabled;
    std::vector<Handle<Toggle>> toggles, mandatoryToggles;
    Handle<Toggle> analyticsToggle, marketToggle, ageToggle;
    Handle<CanvasGroup> defaultBottomPanelCanvasGroup, settingsBottomPanelCanvasGroup, buttonCancelCanvasGroup,
        buttonBackCanvasGroup;
    bool acceptAll = false;
    bool popupAreYouSure = true;
    bool defaultAnalytics = true, defaultMarket = true;
    bool enableCancel = false;
    /// Whether the toggles' changes are heard.
    bool listening = false;

    REFLECT(GdprCustom, LMGDPRDisplayAbstract,
            FIELDS(RemoteConfigValue, continueCallback, continueButtonDisabled, continueButtonEnabled, toggles,
                   mandatoryToggles, analyticsToggle, marketToggle, ageToggle, defaultBottomPanelCanvasGroup,
                   settingsBottomPanelCanvasGroup, buttonCancelCanvasGroup, buttonBackCanvasGroup, popupAreYouSure,
                   defaultAnalytics, defaultMarket),
            METHODS(ButtonAcceptAll, ButtonAccept, ButtonSettings, ButtonBack, ButtonCancel, SwitchToggle))
};

} // namespace topsix
