#pragma once

#include "services/ads/Mediation.h"

namespace topsix {

/// Leaves loading to the publisher SDK's mediation module, and shows through it. The answer of a rewarded video
/// comes from the ad-mediation SDK's own events, which the module's network raises.
class MediationLumaro : public Mediation {
public:
    MediationLumaro() { Initialized(); }

    void Destroy() override { HideBanner(); }
    void ShowDebbuger() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& placement, Callback<bool> callback) override;
    bool IsRewardedReady() override;
    void ShowRewarded(const std::string& placement, Callback<bool> callback) override;
    bool IsBannerReady() override;
    void ShowBanner() override;
    void HideBanner() override;
    float BannerHeight() override;
};

} // namespace topsix
