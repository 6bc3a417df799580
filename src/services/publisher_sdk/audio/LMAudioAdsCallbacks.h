/*
 * Groups the events of audio advertisements in one struct, which a module has for its own
 * listeners and the manager for those of whichever module reports.
 */
#pragma once

#include "services/publisher_sdk/LMModuleCallbacks.h"

namespace topsix {

/// What an audio-advertisement module tells beyond its initialization.
struct LMAudioAdsCallbacks : LMModuleCallbacks {
    Callback<> OnSkippableStarted, OnSkippableCompleted, OnRewardedStarted, OnRewardedCompleted;
    Callback<bool> OnAdLoadCompleted;

    // A callback added to this struct must be cleared here as well, or its listeners stay.
    void Clear() {
        LMModuleCallbacks::Clear();
        for (Callback<>* event : {&OnSkippableStarted, &OnSkippableCompleted, &OnRewardedStarted, &OnRewardedCompleted})
            event->Clear();
        OnAdLoadCompleted.Clear();
    }
};

} // namespace topsix
