#include "services/ads/RewardedOfferPreview.h"

#include "engine/text/Label.h"
#include "services/ads/PublisherMediationNetwork.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"

namespace topsix {

void RewardedOfferPreview::OnFirstFrame() {
    ShowCoins();
    LMMediation::Callbacks().OnInitialized.Add({this, &RewardedOfferPreview::OnMediationInitialized});
    PublisherMediationNetwork::Start();
}

void RewardedOfferPreview::OnMediationInitialized(bool) {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    if (ads->GetMediation())
        return;
    ads->Initialize();
    ads->SetNoAds(true, false);
}

void RewardedOfferPreview::ButtonWatch() {
    VorlaAdvertisement::Instance()->ShowRewardedVideo("Preview",
                                                      {this, [this](bool earnedReward) {
                                                           if (earnedReward)
                                                               earned += reward;
                                                           if (result)
                                                               result->SetText(earnedReward ? "EARNED" : "NOTHING");
                                                           ShowCoins();
                                                       }});
}

void RewardedOfferPreview::ShowCoins() {
    if (coins)
        coins->SetText(std::to_string(earned));
}

} // namespace topsix
