#pragma once

#include "engine/core/Callback.h"

namespace topsix {

/// What the in-game advertisement modules tell, each with the instance id of the placement object where it has one.
/// `Shared()` is the set that every module raises after its own.
struct LMIGAdsCallbacks {
    Callback<int> OnAdDisplayed, OnAdLoaded, OnAdRequestFailed;
    Callback<> OnAdImpressionValidated, OnAdClicked, OnAdCompleted;

    void Clear() {
        for (Callback<int>* event : {&OnAdDisplayed, &OnAdLoaded, &OnAdRequestFailed})
            event->Clear();
        for (Callback<>* event : {&OnAdImpressionValidated, &OnAdClicked, &OnAdCompleted})
            event->Clear();
    }

    static LMIGAdsCallbacks& Shared();
};

} // namespace topsix
