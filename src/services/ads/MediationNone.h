#pragma once

#include "services/ads/Mediation.h"

namespace topsix {

/// Needs no SDK: everything is ready, and every video is rewarded at once.
class MediationNone : public Mediation {
public:
    MediationNone() { Initialized(); }

    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial(const std::string&, Callback<bool> callback) override { callback.Invoke(true); }
    bool IsRewardedReady() override { return true; }
    void ShowRewarded(const std::string&, Callback<bool> callback) override { callback.Invoke(true); }
    bool IsBannerReady() override { return true; }
    float BannerHeight() override { return 0; }
};

} // namespace topsix
