#pragma once

#include "services/publisher_sdk/LMAdInfo.h"
#include "services/publisher_sdk/LMModuleCallbacks.h"

namespace topsix {

/// What the mediation reports of one ad format. Each gets the ad unit's id and what is known of the advertisement.
struct LMAdFormatCallbacks {
    using AdEvent = Callback<const std::string&, const LMAdInfo&>;

    AdEvent OnLoaded, OnDisplayed, OnDismissed, OnClicked, OnImpression;
    /// The unit's id and the error.
    Callback<const std::string&, const std::string&> OnFailedToLoad, OnFailedToDisplay;
};

/// The mediation module's callbacks: its initialization, and the events of each ad format.
struct LMMediationCallbacks : LMModuleCallbacks {
    LMAdFormatCallbacks Interstitial, Rewarded, Banner, MREC, AppOpen, CrossPromo;
    /// A rewarded video has earned its reward.
    LMAdFormatCallbacks::AdEvent OnRewardReceived;
};

} // namespace topsix
