#pragma once

#include "services/ads/Mediation.h"
#include "services/vendors/aps/ApsSdk.h"
#include "services/vendors/max/MaxSdk.h"

namespace topsix {

/// Drives the ad-mediation SDK itself. It keeps one interstitial and one rewarded video loaded or loading: after a
/// show at once, after a failed load with a back-off that doubles from 2 s up to 64 s. The first load of each format
/// and the banner carry a bid of the bidding SDK. Every paid impression is reported to the facade, to analytics and
/// to attribution.
class MediationMax : public Mediation {
public:
    static constexpr int longestBackOffExponent = 6;

    MediationMax();

    void Destroy() override;
    void ShowDebbuger() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& placement, Callback<bool> callback) override;
    void LoadRewarded() override;
    bool IsRewardedReady() override;
    void ShowRewarded(const std::string& placement, Callback<bool> callback) override;
    void LoadBanner() override;
    bool IsBannerReady() override { return true; }
    void ShowBanner() override;
    void HideBanner() override;
    float BannerHeight() override;

    int InterstitialLoadRetry() const { return interstitialLoadRetry; }
    int RewardedLoadRetry() const { return rewardedLoadRetry; }

    /// Seconds before the next attempt after this many failed loads in a row.
    static float BackOff(int retry);

private:
    /// What each full-screen format keeps.
    struct Loading {
        MaxSdk::Format format;
        int& retry;
        bool& isFirstRequest;
        std::shared_ptr<ApsSdk::BidRequest>& request;
        const std::string& unitId;
        const std::string& slotId;
    };
    Loading Interstitial();
    Loading Rewarded();
    void Load(const Loading& loading);
    void Subscribe(MaxSdk::Format format, const char* label);
    void Revenue(const char* label, const std::string& unitId, const MaxSdk::AdInfo& info);

    int interstitialLoadRetry = 0;
    int rewardedLoadRetry = 0;
    std::shared_ptr<ApsSdk::BidRequest> apsBannerAdRequest;
    std::shared_ptr<ApsSdk::BidRequest> apsInterstitialAdRequest;
    std::shared_ptr<ApsSdk::BidRequest> apsRewardedAdRequest;
    bool apsIsFirstRequestInterstitial = true;
    bool apsIsFirstRequestRewarded = true;
};

} // namespace topsix
