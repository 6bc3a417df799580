/*
 * Keeps a mask active while at least one interstitial or rewarded video is open. Both kinds share
 * the same two handlers and one counter.
 */
#include "services/ads/BackgroundAds.h"

#include "services/ads/VorlaAdvertisement.h"

namespace topsix {

void BackgroundAds::Initialize() {
    Ui::Initialize();
    if (mask)
        mask->SetActive(false);
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnInterstitialShow.Add({this, &BackgroundAds::OnAdShow});
        ads->OnInterstitialHide.Add({this, &BackgroundAds::OnAdHide});
        ads->OnRewardedShow.Add({this, &BackgroundAds::OnAdShow});
        ads->OnRewardedHide.Add({this, &BackgroundAds::OnAdHide});
    }
}

void BackgroundAds::OnDestroy() {
    Ui::OnDestroy();
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnInterstitialShow.Remove({this, &BackgroundAds::OnAdShow});
        ads->OnInterstitialHide.Remove({this, &BackgroundAds::OnAdHide});
        ads->OnRewardedShow.Remove({this, &BackgroundAds::OnAdShow});
        ads->OnRewardedHide.Remove({this, &BackgroundAds::OnAdHide});
    }
}

void BackgroundAds::OnAdShow(const std::string&) {
    if (mask)
        mask->SetActive(true);
    ++shownCount;
}

void BackgroundAds::OnAdHide(const std::string&, bool) {
    // With two open, the first hide leaves 1 and keeps the mask; the second reaches 0 and removes
    // it.
    if (--shownCount > 0)
        return;
    if (mask)
        mask->SetActive(false);
    // A hide without a show would leave -1, and the next overlapping pair would then lose its mask
    // at the first hide.
    shownCount = 0;
}

} // namespace topsix
