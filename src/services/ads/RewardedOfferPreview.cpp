/*
 * Keeps a running coin total on the screen: the first frame shows it and starts the
 * advertisements, and each press of the button requests a video whose answer adds `reward` or
 * nothing.
 */
#include "services/ads/RewardedOfferPreview.h"

#include "engine/text/Label.h"
#include "services/ads/PreviewAdvertisements.h"
#include "services/ads/VorlaAdvertisement.h"

namespace topsix {

void RewardedOfferPreview::OnFirstFrame() {
    ShowCoins();
    PreviewAdvertisements::Start(this);
}

void RewardedOfferPreview::ButtonWatch() {
    // The answer comes at once as `false` when no video is ready, so an early press shows NOTHING
    // and leaves the total unchanged.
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
