/*
 * Gives the game a view of the consent manager's state and events, without keeping any state here.
 * The references returned point into the manager itself, so they show later changes and must not
 * outlive it.
 */
#include "services/publisher_sdk/LMUserConsent.h"

#include "services/publisher_sdk/LMGDPRManager.h"

namespace topsix::LMUserConsent {
namespace {

LMGDPRManager& Manager() {
    return *LMGDPRManager::Instance();
}

} // namespace

const LMGDPRStatus& GdprStatus() {
    return Manager().status;
}

bool IsIABCompliant() {
    return !Manager().tcfV2String.empty();
}

const std::string& ConsentString() {
    return Manager().tcfV2String;
}

bool HasFullConsent() {
    return Manager().isATTCompliant && Manager().status.IsFullyAccepted();
}

LMGDPRCallbacks& GDPRCallbacks() {
    return Manager().gdprCallbacks;
}

LMModuleCallbacks& ATTCallbacks() {
    return Manager().attCallbacks;
}

LMModuleCallbacks& ATTPrePopupCallbacks() {
    return Manager().attPrePopupCallbacks;
}

const LMLocation& Location() {
    return Manager().location;
}

// Only raises OnShow; opening the form is up to whoever listens to it.
void ShowGDPR() {
    Manager().gdprCallbacks.OnShow.Invoke();
}

void ShowATT() {}

LMInitializedEvent& OnComplete() {
    return Manager().onComplete;
}

} // namespace topsix::LMUserConsent
