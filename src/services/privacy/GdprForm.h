#pragma once

#include "engine/assets/Checker.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "services/privacy/GdprPopupAreYouSure.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace topsix {

/// What the consent forms share: a first page that offers to accept all, a page with a switch for each use of the
/// player's data, an accept button that works once every switch that must be on is, a question when something is
/// left off, and a cancel button for an answer being changed. `continueCallback` gets analytics, advertising and
/// whether to hide at once, once per opening.
template <class Base>
class GdprForm : public Base {
public:
    Callback<bool, bool, bool> continueCallback;

    void ButtonSettings() {
        SetShown(defaultBottomPanelCanvasGroup, false);
        SetShown(settingsBottomPanelCanvasGroup, true);
        SetShown(buttonBackCanvasGroup, true);
        SetShown(buttonCancelCanvasGroup, false);
    }

    void ButtonBack() {
        SetShown(defaultBottomPanelCanvasGroup, true);
        SetShown(settingsBottomPanelCanvasGroup, false);
        SetShown(buttonBackCanvasGroup, false);
        SetShown(buttonCancelCanvasGroup, enableCancel);
    }

    void SwitchToggle(bool /*on*/) {
        if (!listening)
            return;
        if (const Handle<VibrationManager> haptics = VibrationManager::Instance())
            haptics->HapticLightImpact();
        CheckMandatory();
    }

    void Check(const Checker& check) const {
        check.Required(continueButtonDisabled);
        check.Required(continueButtonEnabled);
        check.Required(analyticsToggle);
        check.Required(marketToggle);
        check.Required(ageToggle);
        check.Required(defaultBottomPanelCanvasGroup);
        check.Required(settingsBottomPanelCanvasGroup);
        check.Required(buttonCancelCanvasGroup);
        check.Required(buttonBackCanvasGroup);
    }

protected:
    /// The first page, every switch off and then the three set as given, the cancel button only when wanted; from
    /// then on the switches are heard.
    void Begin(bool analytics, bool marketing, bool age, bool cancel) {
        SetShown(defaultBottomPanelCanvasGroup, true);
        SetShown(settingsBottomPanelCanvasGroup, false);
        SetShown(buttonBackCanvasGroup, false);
        SetShown(continueButtonDisabled, true);
        SetShown(continueButtonEnabled, false);
        enableCancel = cancel;
        SetShown(buttonCancelCanvasGroup, enableCancel);
        listening = false;
        for (const Handle<Toggle>& toggle : toggles)
            if (toggle)
                toggle->SetOnWithoutNotify(false);
        analyticsToggle->SetOnWithoutNotify(analytics);
        marketToggle->SetOnWithoutNotify(marketing);
        ageToggle->SetOnWithoutNotify(age);
        listening = true;
        CheckMandatory();
    }

    /// The working accept button shows exactly when every switch that must be on is.
    void CheckMandatory() {
        const bool ready = std::ranges::all_of(mandatoryToggles,
                                               [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
        SetShown(continueButtonEnabled, ready);
        SetShown(continueButtonDisabled, !ready);
    }

    /// With something left off, asks whether that is meant: "understood" accepts and hides at once, "back" leaves the
    /// form open. Otherwise accepts at once.
    void AskThenAccept(std::function<void(bool hideInstantly)> accept) {
        const bool somethingOff =
            std::ranges::any_of(toggles, [](const Handle<Toggle>& toggle) { return toggle && !toggle->IsOn(); });
        const Handle<GdprPopupAreYouSure> popup = GdprPopupAreYouSure::Instance();
        if (!popupAreYouSure || !somethingOff || !popup)
            return accept(false);
        popup->SetContinueCallback({this, [popup, accept = std::move(accept)](bool understood) {
                                        if (popup)
                                            popup->Hide();
                                        if (understood)
                                            accept(true);
                                    }});
        popup->Show();
    }

    Handle<SceneObject> continueButtonDisabled, continueButtonEnabled;
    std::vector<Handle<Toggle>> toggles, mandatoryToggles;
    Handle<Toggle> analyticsToggle, marketToggle, ageToggle;
    Handle<CanvasGroup> defaultBottomPanelCanvasGroup, settingsBottomPanelCanvasGroup, buttonCancelCanvasGroup,
        buttonBackCanvasGroup;
    bool popupAreYouSure = true;
    bool enableCancel = false;
    /// Whether the switches and the answering buttons are heard: from the opening to the first answer.
    bool listening = false;

private:
    static void SetShown(const Handle<CanvasGroup>& group, bool shown) {
        if (group)
            group->GetObject()->SetActive(shown);
    }
    static void SetShown(const Handle<SceneObject>& object, bool shown) {
        if (object)
            object->SetActive(shown);
    }

    REFLECT(GdprForm, Base,
            FIELDS(continueCallback, continueButtonDisabled, continueButtonEnabled, toggles, mandatoryToggles,
                   analyticsToggle, marketToggle, ageToggle, defaultBottomPanelCanvasGroup,
                   settingsBottomPanelCanvasGroup, buttonCancelCanvasGroup, buttonBackCanvasGroup, popupAreYouSure),
            METHODS(ButtonSettings, ButtonBack, SwitchToggle))
};

} // namespace topsix
