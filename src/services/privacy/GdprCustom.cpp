/*
 * Sets the consent form up and turns its three answer buttons into one result. An answer counts
 * only while the form listens: it goes to the continue callback, then listening stops and Validate
 * ends the form. Both ways of accepting also write the status; cancelling leaves it alone.
 */
#include "services/privacy/GdprCustom.h"

namespace topsix {
namespace {

// Kept outside the form, because it is set by a static call before the form opens. Opening
// consumes it, so it covers one opening.
struct Modification {
    bool next = false;
};

} // namespace

void GdprCustom::SetIsModification() {
    PerRun<Modification>().next = true;
}

void GdprCustom::Open(const LMGDPRStatus& current, Callback<const LMGDPRStatus&> validated) {
    acceptAll = false;
    // A modification starts from the answer as it stands; a first form from nothing.
    const bool modification = std::exchange(PerRun<Modification>().next, false);
    const LMGDPRStatus shown = modification ? current : LMGDPRStatus{false, false, false};
    Begin(shown.AnalyticsAccepted, shown.TargetedAdvertisingAccepted, shown.IsAboveAgeLimit, modification);
    // Only the switches start from the shown values; the display still gets the real current
    // status.
    OpenDisplay(current, std::move(validated));
}

void GdprCustom::ButtonAcceptAll() {
    if (!listening)
        return;
    acceptAll = true;
    continueCallback.InvokeOnce(true, true, false);
    status = LMGDPRStatus::FullyAccepted();
    listening = false;
    Validate();
}

void GdprCustom::ButtonAccept() {
    if (listening)
        AskThenAccept([this](bool hideInstantly) { Accept(hideInstantly); });
}

void GdprCustom::Accept(bool hideInstantly) {
    // Tested again, since the question's reply comes later than the press that passed the first
    // test.
    if (!listening)
        return;
    acceptAll = false;
    continueCallback.InvokeOnce(analyticsToggle->IsOn(), marketToggle->IsOn(), hideInstantly);
    status.AnalyticsAccepted = analyticsToggle->IsOn();
    status.TargetedAdvertisingAccepted = marketToggle->IsOn();
    status.IsAboveAgeLimit = ageToggle->IsOn();
    listening = false;
    Validate();
}

void GdprCustom::ButtonCancel() {
    if (!listening)
        return;
    continueCallback.InvokeOnce(defaultAnalytics, defaultMarket, false);
    listening = false;
    Validate();
}

} // namespace topsix
