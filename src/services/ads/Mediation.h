#pragma once

#include "engine/core/Callback.h"
#include "framework/build/settings/MediationTypes.h"

#include <memory>
#include <string>

namespace topsix {

/// What the advertisement facade asks of advertising. An adapter is initialized when `CreateMediation` returns it.
/// A show answers its callback exactly once: for a rewarded video `true` as soon as the reward is earned, `false` when
/// it cannot be shown or is closed without the reward.
class Mediation : public Tracked {
public:
    /// `Max` and `Lumaro` make theirs; any other type the one that needs no SDK.
    static std::unique_ptr<Mediation> CreateMediation(MediationTypes type);

    bool IsInitialized() const { return isInitialized; }
    /// At once when initialized.
    void WhenInitialized(const Callback<>& callback);

    virtual void Destroy() {}
    virtual void ShowDebbuger() {}
    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(const std::string& placement, Callback<bool> callback) = 0;
    virtual void LoadRewarded() {}
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded(const std::string& placement, Callback<bool> callback) = 0;
    virtual void LoadBanner() {}
    virtual bool IsBannerReady() = 0;
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    /// In screen pixels.
    virtual float BannerHeight() = 0;

    /// The height of a standard banner in screen pixels, by the mediation SDK's density: 90 on tablets, else 50.
    static float StandardBannerHeight();

protected:
    /// Loads every format, then tells those who wait. Only the first call counts; each adapter makes it from its
    /// constructor.
    void Initialized();
    /// The standard height, or the adaptive banner's when that is higher.
    static float SdkBannerHeight();

private:
    bool isInitialized = false;
    Callback<> whenInitialized;
};

} // namespace topsix
