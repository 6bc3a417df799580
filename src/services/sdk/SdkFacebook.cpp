/*
 * Starts the social SDK at most once, activates it and only then reports it ready. Consent is
 * applied by a callback that waits first for that readiness and then for the end of the consent
 * flow. If the SDK fails to start, the wrapper never gets ready and that callback stays queued.
 */
#include "services/sdk/SdkFacebook.h"

#include "framework/build/ProjectSettings.h"
#include "platform/Log.h"
#include "services/publisher_sdk/LMInitializedEvent.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/facebook/FacebookSdk.h"

namespace topsix {

void SdkFacebook::Initialize() {
    Sdk::Initialize();
    // `IsInitialized` stays false while the start is pending, so the second flag is what stops a
    // repeated call from starting the SDK twice. It also means a failed start is not tried again.
    if (IsInitialized() || std::exchange(started, true))
        return;
    FacebookSdk& sdk = FacebookSdk::Get();
    if (sdk.IsInitialized()) {
        Activate();
    } else {
        const Handle<ProjectSettings> settings = ProjectSettings::Instance();
        sdk.Init(settings ? settings->vorlaSdk.facebook.appId : std::string(), locale,
                 {this, [this] {
                      // The callback also comes after a failure, so the SDK's own state decides.
                      if (FacebookSdk::Get().IsInitialized())
                          Activate();
                      else
                          Log::Warning("Failed to Initialize the Facebook SDK");
                  }});
    }
    // Before the consent flow has ended the status still holds its all-accepted defaults, which no player gave.
    WhenInitialized({this, [this] { LMUserConsent::OnComplete().Add({this, [this](bool) { ApplyDataUse(); }}); }});
}

void SdkFacebook::Activate() {
    // Precedes `Initialized`, so callbacks that waited find the app already activated.
    FacebookSdk::Get().ActivateApp();
    Initialized();
}

void SdkFacebook::ApplyDataUse() {
    FacebookSdk& sdk = FacebookSdk::Get();
    const LMGDPRStatus& status = LMUserConsent::GdprStatus();
    // The limits first, so that nothing is logged under the defaults.
    sdk.SetAdvertiserTrackingEnabled(status.TargetedAdvertisingAccepted);
    // Without targeted advertising the options ask for LDU, Facebook's Limited Data Use; with it,
    // empty options are sent, which lift any earlier limit.
    const FacebookSdk::DataProcessing processing = status.TargetedAdvertisingAccepted
                                                       ? FacebookSdk::DataProcessing{}
                                                       : FacebookSdk::DataProcessing{{"LDU"}, 1, 1000};
    sdk.SetDataProcessingOptions(processing);
    sdk.SetAudienceNetworkDataProcessingOptions(processing);
    // Event logging follows the analytics answer alone: a player may refuse targeted advertising
    // and still have events logged.
    sdk.SetAutoLogAppEventsEnabled(status.AnalyticsAccepted);
}

} // namespace topsix
