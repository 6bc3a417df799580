/*
 * Passes the facade's requests on to `LMMediation`, and goes to `MaxSdk` directly for the
 * debugger. Interstitials hand their callback straight over, while rewarded videos run through
 * `SdkShow`.
 */
#include "services/ads/MediationLumaro.h"

#include "services/ads/SdkShow.h"
#include "services/publisher_sdk/LMMediation.h"

#include <algorithm>

namespace topsix {

void MediationLumaro::ShowDebbuger() {
    MaxSdk::Get().ShowMediationDebugger();
}

bool MediationLumaro::IsInterstitialReady() {
    return LMMediation::IsInterstitialReady();
}

void MediationLumaro::ShowInterstitial(const std::string& placement, Callback<bool> callback) {
    LMMediation::ShowInterstitial(placement, std::move(callback));
}

bool MediationLumaro::IsRewardedReady() {
    return LMMediation::IsRewardedReady();
}

void MediationLumaro::ShowRewarded(const std::string& placement, Callback<bool> callback) {
    if (!IsRewardedReady())
        return callback.Invoke(false);
    // `SdkShow` alone gets the caller's callback and `LMMediation` an empty one, so the result has
    // a single source. The placement is captured by copy, as the reference may not outlive this
    // call.
    SdkShow{MaxSdk::Format::Rewarded, std::nullopt,
            [placement] { LMMediation::ShowRewarded(Callback<bool>(), placement); }}
        .Run(std::move(callback));
}

bool MediationLumaro::IsBannerReady() {
    return LMMediation::IsBannerReady();
}

void MediationLumaro::ShowBanner() {
    LMMediation::ShowBanner("default");
}

void MediationLumaro::HideBanner() {
    LMMediation::HideBanner();
}

float MediationLumaro::BannerHeight() {
    return SdkBannerHeight();
}

} // namespace topsix
