#pragma once

#include "engine/assets/Checker.h"
#include "engine/assets/Reflect.h"
#include "framework/build/settings/MediationTypes.h"

namespace topsix {

/// Which mediation serves advertisements, and how they are paced. Times are in seconds.
struct ProjectSettingsVorlaAdvertisement {
    MediationTypes mediationType = MediationTypes::None;
    bool showBannerWhenInitialized = true;
    float showBannerWhenInitializedDelay = 5;
    /// The least time between two interstitials that are not forced.
    int showInterstitialEvery = 30;
    /// Allows one interstitial for each pacing range, until the range is reset.
    bool useAdsRange = false;
    float idleInterstitialEvery = 30;

    void Check(const Checker& check) const {
        check.NotNegative(showBannerWhenInitializedDelay);
        check.NotNegative(showInterstitialEvery);
        check.NotNegative(idleInterstitialEvery);
    }

    REFLECT(ProjectSettingsVorlaAdvertisement, void,
            FIELDS(mediationType, showBannerWhenInitialized, showBannerWhenInitializedDelay, showInterstitialEvery,
                   useAdsRange, idleInterstitialEvery))
};

} // namespace topsix
