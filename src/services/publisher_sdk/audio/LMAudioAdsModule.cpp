/*
 * Turns what a concrete module reports into a log line, a design event and callbacks. The four
 * started and completed reports go through Tell, and a load result takes a shorter way without a
 * design event.
 */
#include "services/publisher_sdk/audio/LMAudioAdsModule.h"

#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"

#include <fmt/format.h>

namespace topsix {

// `event` points to a member, so one argument picks the same callback in two structs: the module's
// own, invoked first, and the manager's.
void LMAudioAdsModule::Tell(const char* log, const char* designEvent, const char* type,
                            Callback<> LMAudioAdsCallbacks::*event) {
    Log(log);
    LMAnalytics::NewDesignEvent(LMAnalytics::CreateEventId({designEvent, ModuleName()}), {{"type", type}});
    (audioCallbacks.*event).Invoke();
    (LMAudioAds::Callbacks().*event).Invoke();
}

void LMAudioAdsModule::SkippablePlayed() {
    Tell("Skippable Started", "AudioAdStarted", "Skippable", &LMAudioAdsCallbacks::OnSkippableStarted);
}

void LMAudioAdsModule::SkippableCompleted() {
    Tell("Skippable completed", "AudioAdCompleted", "Skippable", &LMAudioAdsCallbacks::OnSkippableCompleted);
}

void LMAudioAdsModule::RewardedPlayed() {
    Tell("Rewarded Started", "AudioAdStarted", "Rewarded", &LMAudioAdsCallbacks::OnRewardedStarted);
}

void LMAudioAdsModule::RewardedCompleted() {
    Tell("Rewarded completed", "AudioAdCompleted", "Rewarded", &LMAudioAdsCallbacks::OnRewardedCompleted);
}

// Tell cannot serve here, since its callbacks take no argument and this one carries the result.
void LMAudioAdsModule::AdLoadCompleted(bool loaded) {
    Log(fmt::format("Ad Load Completed: {}", loaded ? "True" : "False"));
    audioCallbacks.OnAdLoadCompleted.Invoke(loaded);
    LMAudioAds::Callbacks().OnAdLoadCompleted.Invoke(loaded);
}

} // namespace topsix
