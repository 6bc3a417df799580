#include "meta/screens/ScreenSeams.h"

#include "services/ads/VorlaAdvertisement.h"

namespace topsix {

void ScreenSeams::ShowRewardedVideo(const std::string& placement, Callback<bool> done) const {
    if (showRewardedVideo)
        showRewardedVideo(placement, std::move(done));
    else
        VorlaAdvertisement::Instance()->ShowRewardedVideo(placement, std::move(done));
}

} // namespace topsix
