/*
 * Runs the consent steps one after another once the remote configuration reports its end. SetUp
 * registers the defaults and waits, Order builds the list of steps, and Next starts one step at a
 * time, handing it a callback that leads back to Next.
 */
#include "services/publisher_sdk/LMUserConsentFlow.h"

#include "services/publisher_sdk/LMCustomGDPR.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"

namespace topsix {

void LMUserConsentFlow::SetUp(LMGDPRManager* owner) {
    if (manager)
        return;
    manager = owner;
    // The defaults come before the fetch ends, because a fetched value is applied only to a key
    // that already exists.
    LMRemoteConfig::AddDefaultValue("GdprBeforeAtt", 0);
    LMRemoteConfig::AddDefaultValue("GdprIfAttRefused", 0);
    // Fetched or not: the defaults then stand.
    LMRemoteConfig::Callbacks().OnInitialized.Add({manager, [this](bool) { Order(); }});
}

bool LMUserConsentFlow::GdprBeforeAtt() const {
    // A failed read gives -1, which counts as no, like any number but 1.
    return LMRemoteConfig::GetIntValue("GdprBeforeAtt") == 1;
}

bool LMUserConsentFlow::GdprIfAttRefused() const {
    return LMRemoteConfig::GetIntValue("GdprIfAttRefused") == 1;
}

void LMUserConsentFlow::Order() {
    LMGDPRManager* owner = manager;
    const Step prePrompt = [owner](Callback<> done) {
        owner->attPrePopupCallbacks.OnInitialized.Raise(true);
        done.Invoke();
    };
    const Step prompt = [owner](Callback<> done) {
        owner->attCallbacks.OnInitialized.Raise(true);
        done.Invoke();
    };
    const Step consent = [this](Callback<> done) { Consent(std::move(done)); };
    if (GdprBeforeAtt())
        steps = {consent, prePrompt, prompt};
    else
        steps = {prePrompt, prompt, consent};
    next = 0;
    Next();
}

void LMUserConsentFlow::Next() {
    if (next == steps.size()) {
        manager->onComplete.Raise(true);
        return;
    }
    // The index moves on before the step runs: the two prompt steps report within the call and
    // re-enter Next, which would otherwise start the same step again.
    const Step& step = steps[next++];
    step(Callback<>(manager, [this] { Next(); }));
}

void LMUserConsentFlow::Consent(Callback<> done) {
    // Added before the module runs, so that a form that completes at once still leads to the next
    // step.
    manager->gdprCallbacks.OnInitialized.Add({manager, [done](bool) { done.Invoke(); }});
    manager->StartInitialization();
    // The one consent module of this platform; it completes the manager when it is done.
    LMCustomGDPR::Instance()->Run(*manager, *this);
}

} // namespace topsix
