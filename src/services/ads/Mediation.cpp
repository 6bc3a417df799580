/*
 * Picks the adapter for a mediation type and holds what adapters share: the one-time start and the
 * banner heights.
 */
#include "services/ads/Mediation.h"

#include "services/ads/MediationLumaro.h"
#include "services/ads/MediationMax.h"
#include "services/ads/MediationNone.h"
#include "services/vendors/max/MaxSdk.h"

#include <algorithm>

namespace topsix {

std::unique_ptr<Mediation> Mediation::CreateMediation(MediationTypes type) {
    switch (type) {
    case MediationTypes::Max: return std::make_unique<MediationMax>();
    case MediationTypes::Lumaro: return std::make_unique<MediationLumaro>();
    default: return std::make_unique<MediationNone>();
    }
}

void Mediation::WhenInitialized(const Callback<>& callback) {
    if (isInitialized)
        callback.Invoke();
    else
        whenInitialized.Add(callback);
}

void Mediation::Initialized() {
    if (isInitialized)
        return;
    // Called from an adapter's constructor, these reach that adapter's own overrides.
    LoadInterstitial();
    LoadRewarded();
    LoadBanner();
    // Set before the callbacks run, so one that calls `WhenInitialized` again is answered at once.
    isInitialized = true;
    whenInitialized.InvokeOnce();
}

float Mediation::StandardBannerHeight() {
    const MaxSdk& sdk = MaxSdk::Get();
    return (sdk.IsTablet() ? 90.f : 50.f) * sdk.ScreenDensity();
}

float Mediation::SdkBannerHeight() {
    const MaxSdk& sdk = MaxSdk::Get();
    // At density 2 on a phone, an adaptive height of 60 gives 120 pixels against the standard 100,
    // so 120 wins.
    return std::max(sdk.AdaptiveBannerHeight() * sdk.ScreenDensity(), StandardBannerHeight());
}

} // namespace topsix
