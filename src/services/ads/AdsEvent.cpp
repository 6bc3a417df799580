/*
 * Listens to rewarded videos from two sources and forwards them to analytics. The facade's show
 * event drives the count milestones and its hide event the reward events, while the mediation's
 * impression event carries the revenue. The handlers share no state, and each skips a service that
 * has no instance.
 */
#include "services/ads/AdsEvent.h"

#include "services/ads/VorlaAdvertisement.h"
#include "services/ads/VorlaAdvertisementSave.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/publisher_sdk/LMAdInfo.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"

namespace topsix {

void AdsEvent::OnFirstFrame() {
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnRewardedHide.Add({this, &AdsEvent::OnRewardedHide});
        ads->OnRewardedShow.Add({this, &AdsEvent::OnRewardedShow});
    }
    // Added outside the test above, so impressions are reported even when there is no facade.
    LMMediationCallbacks& mediation = LMMediation::Callbacks();
    mediation.Rewarded.OnImpression.Add({this, &AdsEvent::OnRewardedImpression});
    // With advertisements removed no interstitial or banner is shown: their shows, closes and impressions never come,
    // and nothing here listens for them.
}

void AdsEvent::OnRewardedShow(const std::string& /*placement*/) {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    const Handle<AdjustEventHelper> milestones = AdjustEventHelper::Instance();
    if (!ads || !milestones)
        return;
    // The facade has already counted this video.
    const int watched = ads->GetVorlaAdvertisementSave().RewardedWatched();
    // Compared for equality, not as a threshold: the tenth video sends its milestone, and the
    // eleventh sends nothing.
    if (watched == 30)
        milestones->EventRewardedAds30();
    else if (watched == 10)
        milestones->EventRewardedAds10();
}

void AdsEvent::OnRewardedHide(const std::string& placement, bool success) {
    // A video closed without its reward sends none of the events below.
    if (!success)
        return;
    if (const Handle<AdjustEventHelper> milestones = AdjustEventHelper::Instance())
        milestones->EventRewardedImpression();
    // The placement becomes part of the event names: "Shop" gives "Shop_Gift" and
    // "reward_Shop:succeeded". Renaming a placement therefore starts new events in the reports.
    LMAnalytics::NewDesignEvent(placement + "_Gift", 0);
    LMAnalytics::NewDesignEvent("reward_" + placement + ":succeeded", 0);
    if (const Handle<VorlaAnalytics> analytics = VorlaAnalytics::Instance())
        analytics->EventCustom("Ads_rewarded").AddParameter("Id", placement).Send();
}

void AdsEvent::OnRewardedImpression(const std::string& /*unitId*/, const LMAdInfo& info) {
    VorlaEvent("custom_ad_impression")
        .AddParameter("ad_platform", adPlatform)
        .AddParameter("ad_source", info.NetworkName)
        .AddParameter("ad_unit_name", info.AdUnitIdentifier)
        .AddParameter("ad_format", "REWARD")
        .AddParameter("value", info.Revenue)
        .AddParameter("currency", "USD")
        .Send();
}

} // namespace topsix
