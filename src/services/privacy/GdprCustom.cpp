#include "services/privacy/GdprCustom.h"

#include "engine/assets/Checker.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "services/privacy/GdprPopupAreYouSure.h"

#include <algorithm>

namespace topsix {
namespace {

struct Modification {
    bool next = false;
};

void SetShown(const Handle<CanvasGroup>& group, bool shown) {
    if (group)
        group->GetObject()->SetActive(shown);
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void GdprCustom::SetIsModification() {
    PerRun<Modification>().next = true;
}

void GdprCustom::Check(const Checker& check) const {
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

void GdprCustom::Open(const LMGDPRStatus& current, Callback<const LMGDPRStatus&> validated) {
    acceptAll = false;
    SetShown(defaultBottomPanelCanvasGroup, true);
    SetShown(settingsBottomPanelCanvasGroup, false);
    SetShown(buttonBackCanvasGroup, false);
    SetShown(continueButtonDisabled, true);
    SetShown(continueButtonEnabled, false);
    enableCancel = std::exchange(PerRun<Modification>().next, false);
    SetShown(buttonCancelCanvasGroup, enableCancel);
    Listen(false);
    for (const Handle<Toggle>& toggle : toggles)
        if (toggle)
            toggle->SetOnWithoutNotify(false);
    // A modification starts from the answer as it stands; a first form from nothing.
    SetTogglesFrom(enableCancel ? current : LMGDPRStatus{false, false, false});
    Listen(true);
    OpenDisplay(current, std::move(validated));
    CheckMandatory();
}

void GdprCustom::SetTogglesFrom(const LMGDPRStatus& from) {
    analyticsToggle->SetOnWithoutNotify(from.AnalyticsAccepted);
    marketToggle->SetOnWithoutNotify(from.TargetedAdvertisingAccepted);
    ageToggle->SetOnWithoutNotify(from.IsAboveAgeLimit);
}

void GdprCustom::Listen(bool on) {
    listening = on;
}

void GdprCustom::CheckMandatory() {
    const bool ready =
        std::ranges::all_of(mandatoryToggles, [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    SetShown(continueButtonEnabled, ready);
    SetShown(continueButtonDisabled, !ready);
}

void GdprCustom::SwitchToggle(bool /*on*/) {
    if (!listening)
        return;
    if (const Handle<VibrationManager> haptics = VibrationManager::Instance())
        haptics->HapticLightImpact();
    CheckMandatory();
}

void GdprCustom::ButtonAcceptAll() {
    if (!listening)
        return;
    acceptAll = true;
    continueCallback.InvokeOnce(true, true, false);
    status = LMGDPRStatus::FullyAccepted();
    Listen(false);
    Validate();
}

void GdprCustom::ButtonAccept() {
    if (!listening)
        return;
    const bool somethingOff =
        std::ranges::any_of(toggles, [](const Handle<Toggle>& toggle) { return toggle && !toggle->IsOn(); });
    const Handle<GdprPopupAreYouSure> popup = GdprPopupAreYouSure::Instance();
    if (!popupAreYouSure || !somethingOff || !popup)
        return Accept(false);
    popup->SetContinueCallback({this, [this, popup](bool understood) {
                                    if (popup)
                                        popup->Hide();
                                    if (understood)
                                        Accept(true);
                                }});
    popup->Show();
}

void GdprCustom::Accept(bool hideInstantly) {
    if (!listening)
        return;
    acceptAll = false;
    continueCallback.InvokeOnce(analyticsToggle->IsOn(), marketToggle->IsOn(), hideInstantly);
    status.AnalyticsAccepted = analyticsToggle->IsOn();
    status.TargetedAdvertisingAccepted = marketToggle->IsOn();
    status.IsAboveAgeLimit = ageToggle->IsOn();
    Listen(false);
    Validate();
}

void GdprCustom::ButtonSettings() {
    SetShown(defaultBottomPanelCanvasGroup, false);
    SetShown(settingsBottomPanelCanvasGroup, true);
    SetShown(buttonBackCanvasGroup, true);
    SetShown(buttonCancelCanvasGroup, false);
}

void GdprCustom::ButtonBack() {
    SetShown(defaultBottomPanelCanvasGroup, true);
    SetShown(settingsBottomPanelCanvasGroup, false);
    SetShown(buttonBackCanvasGroup, false);
    SetShown(buttonCancelCanvasGroup, enableCancel);
}

void GdprCustom::ButtonCancel() {
    if (!listening)
        return;
    continueCallback.InvokeOnce(defaultAnalytics, defaultMarket, false);
    Listen(false);
    Validate();
}

} // namespace topsix
