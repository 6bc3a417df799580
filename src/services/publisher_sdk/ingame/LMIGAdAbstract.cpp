/*
 * Reports what happens to an in-game ad, and leaves it to the modules to decide which SDK event
 * counts as which report. Listeners on one module hear a report before those on the shared set.
 * Impressions and clicks also go to analytics, before either set hears of them.
 */
#include "services/publisher_sdk/ingame/LMIGAdAbstract.h"

#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix {

// Takes no id, so listeners get 0 and can't tell from it which placement was displayed.
void LMIGAdModule::AdDisplayed() {
    Log("Ad displayed");
    adCallbacks.OnAdDisplayed.Invoke(0);
    LMIGAdsCallbacks::Shared().OnAdDisplayed.Invoke(0);
}

void LMIGAdModule::AdLoaded(int id) {
    Log("Ad loaded");
    adCallbacks.OnAdLoaded.Invoke(id);
    LMIGAdsCallbacks::Shared().OnAdLoaded.Invoke(id);
}

void LMIGAdModule::AdRequestFailed(int id) {
    Log("Ad request failed");
    adCallbacks.OnAdRequestFailed.Invoke(id);
    LMIGAdsCallbacks::Shared().OnAdRequestFailed.Invoke(id);
}

void LMIGAdModule::AdImpressionValidated() {
    Log("Ad impression validated");
    LMAnalytics::NewDesignEvent("InGameAdImpression", {{"module", ModuleName()}});
    adCallbacks.OnAdImpressionValidated.Invoke();
    LMIGAdsCallbacks::Shared().OnAdImpressionValidated.Invoke();
}

void LMIGAdModule::AdCompleted() {
    Log("Ad completed");
    adCallbacks.OnAdCompleted.Invoke();
    LMIGAdsCallbacks::Shared().OnAdCompleted.Invoke();
}

void LMIGAdModule::AdClicked() {
    Log("Ad clicked");
    LMAnalytics::NewDesignEvent("InGameAdClicked", {{"module", ModuleName()}});
    adCallbacks.OnAdClicked.Invoke();
    LMIGAdsCallbacks::Shared().OnAdClicked.Invoke();
}

} // namespace topsix
