/*
 * Takes readiness from the publisher module's report and applies the analytics consent whichever
 * comes first, the privacy choice or the SDK. An early choice is held as a flag until `OnReady`.
 */
#include "services/sdk/SdkFirebase.h"

#include "engine/core/Application.h"
#include "framework/core/utils/LogHelper.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/SdkPrivacy.h"
#include "services/vendors/firebase/FirebaseSdk.h"

namespace topsix {

void SdkFirebase::Initialize() {
    Sdk::Initialize();
    InitializedWith(LMFirebase::Instance()->callbacks.OnInitialized);
}

void SdkFirebase::OnPrivacySetted() {
    // Only the fact that a choice was made is kept; its value is read from the privacy layer when
    // it is applied.
    if (IsInitialized())
        ApplyAnalyticsConsent();
    else
        privacyPending = true;
}

void SdkFirebase::OnReady() {
    // Without a pending choice the SDK's collection setting is left untouched.
    if (std::exchange(privacyPending, false))
        ApplyAnalyticsConsent();
}

void SdkFirebase::ApplyAnalyticsConsent() {
    const bool analytics = PerRun<SdkPrivacy>().consentAnalytics();
    FirebaseSdk::Get().SetAnalyticsCollectionEnabled(analytics);
    privacySetted = true;
    LogHelper::Log("VorlaAppPrivacy",
                   analytics ? "Firebase: analytics collection on" : "Firebase: analytics collection off");
}

} // namespace topsix
