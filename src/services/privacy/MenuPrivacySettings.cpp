/*
 * Reopens the consent form with the ads out of the way and waits for one update of the consent.
 * The values noted before the form opens are compared with the updated ones, to decide whether a
 * restart is offered. The ads come back after the update, changed or not.
 */
#include "services/privacy/MenuPrivacySettings.h"

#include "meta/screens/popups/RestartPopup.h"
#include "meta/screens/settings/PrivacyPolicy.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/privacy/GdprCustom.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMUserConsent.h"

namespace topsix {

void MenuPrivacySettings::ButtonPrivacyPolicy() {
    OpenPrivacyPolicy();
}

void MenuPrivacySettings::ButtonPrivacy() {
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->HideBanner();
        ads->DisableIdleInterstitial();
    }
    const LMGDPRStatus& current = LMUserConsent::GdprStatus();
    // Copied out now, since the form edits the status and the reference could show the new answer
    // later.
    analyticsBefore = current.AnalyticsAccepted;
    advertisingBefore = current.TargetedAdvertisingAccepted;
    // Must precede showing the form, which reads this mark once as it opens.
    GdprCustom::SetIsModification();
    // Subscribed before the form can answer, and once however often the page asks.
    Callback<const LMGDPRStatus&>& updated = LMUserConsent::GDPRCallbacks().OnConsentUpdated;
    updated.Remove({this, &MenuPrivacySettings::OnConsentUpdated});
    updated.Add({this, &MenuPrivacySettings::OnConsentUpdated});
    LMUserConsent::ShowGDPR();
}

void MenuPrivacySettings::OnConsentUpdated(const LMGDPRStatus& status) {
    LMUserConsent::GDPRCallbacks().OnConsentUpdated.Remove({this, &MenuPrivacySettings::OnConsentUpdated});
    // Age alone does not count: turning advertising from off to on offers the restart, changing
    // only the age switch does not.
    if (status.AnalyticsAccepted != analyticsBefore || status.TargetedAdvertisingAccepted != advertisingBefore)
        if (const Handle<RestartPopup> restart = RestartPopup::Instance())
            restart->Show();
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->ShowBanner();
        ads->EnableIdleInterstitial("IdleInter");
    }
}

} // namespace topsix
