/*
 * Brings up the SDK wrappers and, for some of them, logs what the player's privacy choice means
 * for that SDK. An `Initialize` here runs the base step first, then either reports ready at once
 * or hands over a callback that does so later. Starters are read from the per-run `SdkStarters` at
 * the moment of the call, so they must be filled in before it. The consent lines go through
 * `WhenInitialized`, which ties them to readiness.
 */
#include "services/sdk/SdkUnstarted.h"

#include "engine/core/Application.h"
#include "framework/core/utils/LogHelper.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/SdkPrivacy.h"
#include "services/sdk/SdkStarters.h"

namespace topsix {
namespace {

/// Starts the SDK once; `ready` then reports the wrapper.
void Start(const SdkStarters::Starter& starter, const Callback<>& ready) {
    // Calling an empty `std::function` would throw; without a starter `ready` is dropped and the
    // wrapper stays unready.
    if (starter)
        starter(ready);
}

const char* Consent(bool given) {
    return given ? "consent given" : "consent refused";
}

} // namespace

void SdkOdeeo::Initialize() {
    Sdk::Initialize();
    if (!IsInitialized())
        Start(PerRun<SdkStarters>().odeeo, {this, [this] { Initialized(); }});
}

void SdkOdeeo::OnPrivacySetted() {
    WhenInitialized({this, [] {
                         LogHelper::Log("VorlaAppPrivacy",
                                        std::string("Odeeo: ") + Consent(PerRun<SdkPrivacy>().consentMarketing()));
                     }});
}

void SdkLumaro::Initialize() {
    Sdk::Initialize();
    Initialized();
}

void SdkAudioMob::Initialize() {
    Sdk::Initialize();
    if (IsInitialized())
        return;
    // The callback is empty because readiness does not wait for the plug-in: the next line reports
    // it even when there is no starter.
    Start(PerRun<SdkStarters>().audioMob, {});
    Initialized();
}

void SdkGadsme::Initialize() {
    Sdk::Initialize();
    if (IsInitialized())
        return;
    Start(PerRun<SdkStarters>().gadsme, {});
    Initialized();
}

void SdkMax::Initialize() {
    Sdk::Initialize();
    if (!IsInitialized())
        Start(PerRun<SdkStarters>().max, {this, [this] { Initialized(); }});
}

void SdkMax::OnPrivacySetted() {
    WhenInitialized({this, [] {
                         const SdkPrivacy& privacy = PerRun<SdkPrivacy>();
                         const bool marketing = privacy.consentMarketing();
                         // Each law counts just where it applies. With CCPA alone and marketing
                         // refused, this logs user consent "yes" and do not sell "yes"; with
                         // neither law, "yes" and "no".
                         const bool userConsent = privacy.isGdpr() ? marketing : true;
                         const bool doNotSell = privacy.isCcpa() ? !marketing : false;
                         LogHelper::Log("VorlaAppPrivacy", std::string("Max: user consent ") +
                                                               (userConsent ? "yes" : "no") + ", do not sell " +
                                                               (doNotSell ? "yes" : "no"));
                     }});
}

void SdkAnzu::Initialize() {
    Sdk::Initialize();
    InitializedWith(LMAnzu::Instance()->callbacks.OnInitialized);
}

void SdkAnzu::OnPrivacySetted() {
    WhenInitialized({this, [] {
                         LogHelper::Log("VorlaAppPrivacy",
                                        std::string("Anzu: ") + Consent(PerRun<SdkPrivacy>().consentMarketing()));
                     }});
}

void SdkAps::Initialize() {
    Sdk::Initialize();
    if (!IsInitialized())
        Start(PerRun<SdkStarters>().aps, {this, [this] { Initialized(); }});
}

} // namespace topsix
