/*
 * Shows or hides one scene object on the advertisement facade's events. It starts hidden, and each
 * handler then decides its state through `ShowStrip`, which does nothing when no strip is
 * assigned.
 */
#include "services/ads/AdsBanner.h"

#include "services/ads/VorlaAdvertisement.h"

namespace topsix {

void AdsBanner::Initialize() {
    Ui::Initialize();
    ShowStrip(false);
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnBannerShouldBeShown.Add({this, &AdsBanner::OnBannerShouldBeShown});
        ads->OnBannerShouldBeHidden.Add({this, &AdsBanner::OnBannerShouldBeHidden});
        ads->OnNoAdsChange.Add({this, &AdsBanner::OnNoAdsChange});
    }
}

void AdsBanner::OnDestroy() {
    Ui::OnDestroy();
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        // Each removal names the same object and method as its `Add` in `Initialize`; a listener
        // added there needs its counterpart here.
        ads->OnBannerShouldBeShown.Remove({this, &AdsBanner::OnBannerShouldBeShown});
        ads->OnBannerShouldBeHidden.Remove({this, &AdsBanner::OnBannerShouldBeHidden});
        ads->OnNoAdsChange.Remove({this, &AdsBanner::OnNoAdsChange});
    }
}

void AdsBanner::OnBannerShouldBeShown() {
    if (!VorlaAdvertisement::Instance()->NoAds())
        ShowStrip(true);
}

void AdsBanner::OnBannerShouldBeHidden() {
    ShowStrip(false);
}

void AdsBanner::OnNoAdsChange() {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    // Worked out afresh from both conditions, so a change either way is right: removal hides the
    // strip, and a return shows it only if a banner is wished.
    ShowStrip(!ads->NoAds() && ads->IsBannerShouldBeDisplayed());
}

void AdsBanner::ShowStrip(bool shown) {
    if (strip)
        strip->SetActive(shown);
}

} // namespace topsix
