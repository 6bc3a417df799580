#pragma once

#include "engine/assets/Asset.h"
#include "framework/build/settings/MediationTypes.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"

#include <memory>

namespace topsix {

class Mediation;
class VorlaAdvertisementSave;
class Finger;

/// The one way to advertisements. A screen that offers something for a video calls `ShowRewardedVideo` and grants it
/// only when the callback answers `true`; each request is answered exactly once, and the input blocker holds one
/// level from the request to its answer. Readiness is read from the adapter every frame and announced when it
/// changes. With advertisements removed (`NoAds`) interstitials are refused at once and no banner is put up.
class VorlaAdvertisement : public SingletonAutoInitialize<VorlaAdvertisement> {
public:
    static constexpr const char* undefinedPlacement = "Undefined";

    Callback<> OnBannerShown, OnBannerHidden, OnBannerShouldBeShown, OnBannerShouldBeHidden;
    Callback<> OnInterstitialReady, OnInterstitialNotReady;
    Callback<const std::string&> OnInterstitialShow;
    Callback<const std::string&, bool> OnInterstitialHide;
    Callback<> OnRewardedReady, OnRewardedNotReady;
    /// The counter of the record already counts the video.
    Callback<const std::string&> OnRewardedShow;
    /// With whether the reward was earned; before the caller hears of it.
    Callback<const std::string&, bool> OnRewardedHide;
    Callback<> OnNoAdsChange;

    VorlaAdvertisement();
    ~VorlaAdvertisement() override;

    /// Makes the adapter of the project settings; the facade is initialized once it is.
    void Initialize();
    void SwitchMediation(MediationTypes type);
    /// At once when initialized.
    void WhenInitialized(const Callback<>& callback);
    void SetNoAds(bool value, bool noRewarded);

    void ShowRewardedVideo(Callback<bool> callback) { ShowRewardedVideo(undefinedPlacement, std::move(callback)); }
    void ShowRewardedVideo(const std::string& placement, Callback<bool> callback);

    void ShowInterstitial(Callback<bool> callback = {}) { ShowInterstitial(undefinedPlacement, std::move(callback)); }
    void ShowInterstitial(const std::string& placement, Callback<bool> callback) {
        ShowInterstitial(false, placement, std::move(callback));
    }
    void ShowInterstitial(bool force, const std::string& placement, Callback<bool> callback);

    /// Only wishes the banner, or not.
    void ShowBanner();
    void HideBanner();
    /// In screen pixels.
    float BannerHeight() const;

    void EnableIdleInterstitial(const std::string& placement);
    void DisableIdleInterstitial() { idleInterstitialEnabled = false; }
    void ResetIdleInterstitialTimer();
    void ResetAdsInRange() { seenAdsInRange = false; }

    /// An impression paid this much, in US dollars.
    void PaidEvent(float value);
    void ShowMediationDebugger();

    bool NoAds() const { return noAds; }
    bool IsInitialized() const { return isInitialized; }
    bool IsBannerShouldBeDisplayed() const { return isBannerShouldBeDisplayed; }
    bool IsBannerDisplayed() const { return isBannerDisplayed; }
    bool IsInterstitialReady() const { return isInterstitialReady; }
    bool IsRewardedReady() const { return isRewardedReady; }
    /// Made on the first frame, or by the first request that needs it.
    VorlaAdvertisementSave& GetVorlaAdvertisementSave();
    Mediation* GetMediation() const { return mediation.get(); }

    /// Unix seconds of the calendar clock.
    static long long AdsTime();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppResumed() override;
    void OnDestroy() override;
    void OnHeld(const Finger&) { ResetIdleInterstitialTimer(); }
    void OnRewardedClosed(const std::string& placement, bool value, const Callback<bool>& callback);
    void CheckIdleInterstitial();

    std::unique_ptr<Mediation> mediation;
    bool isBannerShouldBeDisplayed = false;
    bool isBannerDisplayed = false;
    bool isInterstitialReady = false;
    bool bIsInterstitialReady = false;
    bool isRewardedReady = false;
    bool bIsRewardedReady = false;
    long long lastAdsAt = 0;
    bool seenAdsInRange = false;
    bool idleInterstitialEnabled = false;
    bool idleInterstitialLocked = false;
    std::string idleInterstitialPlacement = "undefined";
    long long idleInterstitialLastInteraction = 0;
    bool noAds = true;
    bool noAdsNoRewarded = false;
    Ref<VorlaAdvertisementSave> vorlaAdvertisementSave;
    bool isInitialized = false;
    Callback<> whenInitialized;

    REFLECT(VorlaAdvertisement, SingletonAutoInitialize)
};

} // namespace topsix
