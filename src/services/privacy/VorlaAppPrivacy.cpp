/*
 * Settles two things for the run: which privacy law applies, and what the player consents to. The
 * law comes from the save or else from the geo-IP result, and the consents from the publisher's
 * consent flow when it completes. Each has a flag that is raised before its waiting callbacks run,
 * so later callers are served at once. Until the flow ends, the consents are answered from the law
 * and the save; from then on, from the flow's values.
 */
#include "services/privacy/VorlaAppPrivacy.h"

#include "engine/tween/Tween.h"
#include "framework/core/utils/LogHelper.h"
#include "services/geoip/GeoIp.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/sdk/VorlaSdk.h"

#include <algorithm>

namespace topsix {
namespace {

constexpr float attPopupSeconds = 0.1f;

} // namespace

// The 27 members of the European Union and the United Kingdom. The match is exact, so the codes
// must come in capitals.
const std::array<std::string_view, 28> VorlaAppPrivacy::GdprCountryCode = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

PrivacyTypes VorlaAppPrivacy::Classify(std::string_view countryCode, std::string_view regionCode) {
    if (std::ranges::find(GdprCountryCode, countryCode) != GdprCountryCode.end())
        return PrivacyTypes::Gdpr;
    // The region counts only within the United States: US with CA gives Ccpa and US with NY gives
    // None, as does CA as a country, which is Canada.
    if (countryCode == "US" && regionCode == "CA")
        return PrivacyTypes::Ccpa;
    return PrivacyTypes::None;
}

void VorlaAppPrivacy::OnInstantiate() {
    save = VorlaAppPrivacySave::CreateAndLoad(VorlaAppPrivacySave::recordName);
    // The consent flow is this layer's consent tool: its end sets the privacy latch.
    LMUserConsent::OnComplete().Add({this, &VorlaAppPrivacy::OnConsentFlowComplete});
    LMUserConsent::GDPRCallbacks().OnConsentUpdated.Add({this, &VorlaAppPrivacy::OnConsentUpdated});
    // A saved type holds only for the same version number. Changing that number makes the next
    // start determine the type afresh; on a match, the geo-IP events are not subscribed to.
    if (save->privacyVersion == privacyVersion) {
        privacyType = save->privacyType;
        decided = true;
        LogHelper::Log("VorlaAppPrivacy", "PrivacyType (from save) -> " + std::string(NameOf(privacyType)));
        SetType(privacyType);
        return;
    }
    // Raised before subscribing, because failures are ignored while it is down.
    listeningToFailures = true;
    GeoIp::WhenRequestFail().Add({this, &VorlaAppPrivacy::OnGeoIpFail});
    GeoIp::WhenSet().Subscribe({this, &VorlaAppPrivacy::OnGeoIpSet});
}

void VorlaAppPrivacy::OnDestroy() {
    GeoIp::WhenRequestFail().Remove({this, &VorlaAppPrivacy::OnGeoIpFail});
    SingletonAutoInitialize::OnDestroy();
}

void VorlaAppPrivacy::OnGeoIpSet() {
    LogHelper::Log("VorlaAppPrivacy", "GeoIp Callback");
    Decide(true);
}

void VorlaAppPrivacy::OnGeoIpFail() {
    if (!listeningToFailures)
        return;
    ++geoIpFailures;
    LogHelper::Log("VorlaAppPrivacy", "GeoIp Fail " + std::to_string(geoIpFailures) + " time(s)");
    if (geoIpFailures < failuresBeforeUndefined)
        return;
    // From here on further failures are neither counted nor logged.
    listeningToFailures = false;
    GeoIp::WhenRequestFail().Remove({this, &VorlaAppPrivacy::OnGeoIpFail});
    Decide(false);
}

void VorlaAppPrivacy::Decide(bool known) {
    // The first decision stands for the run: a place that becomes known after the failures ran out
    // no longer changes the type.
    if (std::exchange(decided, true))
        return;
    PrivacyTypes type = PrivacyTypes::Undefined;
    if (known) {
        const Handle<GeoIp> geo = GeoIp::Existing();
        type = geo ? Classify(geo->CountryCode(), geo->RegionCode()) : PrivacyTypes::Undefined;
    }
    // An undefined type is saved like any other, so the next start with the same version takes it
    // from the save.
    save->privacyVersion = privacyVersion;
    save->privacyType = type;
    save->Save();
    LogHelper::Log("VorlaAppPrivacy", "PrivacyType -> " + std::string(NameOf(type)));
    SetType(type);
}

void VorlaAppPrivacy::SetType(PrivacyTypes type) {
    privacyType = type;
    isPrivacyTypeSet = true;
    whenPrivacyTypeSet.InvokeOnce();
}

bool VorlaAppPrivacy::ConsentAnalytics() const {
    // Before the flow ends, a player under no such law counts as consenting; for the other types
    // the saved answer decides, and without a save the answer is no.
    if (isPrivacySetted)
        return flowAnalytics;
    return privacyType == PrivacyTypes::None || (save && save->gdprAnalytics);
}

bool VorlaAppPrivacy::ConsentMarketing() const {
    if (isPrivacySetted)
        return flowMarketing;
    return privacyType == PrivacyTypes::None || (save && save->gdprMarketing);
}

void VorlaAppPrivacy::WhenPrivacyTypeSet(const Callback<>& callback) {
    if (isPrivacyTypeSet)
        callback.Invoke();
    else
        whenPrivacyTypeSet.Add(callback);
}

void VorlaAppPrivacy::WhenPrivacySet(const Callback<>& callback) {
    if (isPrivacySetted)
        callback.Invoke();
    else
        whenPrivacySetted.Add(callback);
}

void VorlaAppPrivacy::SetIsPrivacySetted() {
    // Raised before the log is written, so the consents logged are the flow's and not the saved
    // ones.
    if (std::exchange(isPrivacySetted, true))
        return;
    LogHelper::Log("VorlaAppPrivacy", "Privacy setted\n -> Analytics consent: " + std::to_string(ConsentAnalytics()) +
                                          "\n -> Marketing consent: " + std::to_string(ConsentMarketing()) +
                                          "\n -> Att status: " + std::string(NameOf(GetAttStatus())));
    whenPrivacySetted.InvokeOnce();
}

void VorlaAppPrivacy::SetGdprConsents(bool analytics, bool marketing) {
    flowAnalytics = analytics;
    flowMarketing = marketing;
    save->gdprAnswered = true;
    save->gdprAnalytics = analytics;
    save->gdprMarketing = marketing;
    save->Save();
}

void VorlaAppPrivacy::SetIabString(std::string text) {
    iabString = std::move(text);
    hasIabString = true;
}

void VorlaAppPrivacy::ShowAttPopup(Callback<> callback) {
    // Calls back after a short delay, never within this call, and in unscaled time, so a stopped
    // game clock does not hold it up.
    Tween::DelayedCall(this, attPopupSeconds, [callback] { callback.Invoke(); }).SetUnscaled();
}

void VorlaAppPrivacy::TakePublisherConsent() {
    const Handle<LMGDPRManager> manager = LMGDPRManager::Instance();
    if (!manager)
        return;
    const LMGDPRStatus& status = manager->status;
    // The flow's verdict holds for the run, whatever it rests on; only the player's own answer is kept.
    flowAnalytics = status.AnalyticsAccepted;
    // Marketing follows full acceptance, not the advertising answer alone.
    flowMarketing = status.IsFullyAccepted();
    if (!manager->HasPlayerAnswer())
        return;
    // Spares a write when nothing changed. The answered mark is tested too, since values that were
    // never answered could match by chance.
    if (save->gdprAnswered && save->gdprAnalytics == status.AnalyticsAccepted &&
        save->gdprMarketing == status.IsFullyAccepted())
        return;
    SetGdprConsents(status.AnalyticsAccepted, status.IsFullyAccepted());
}

void VorlaAppPrivacy::OnConsentFlowComplete(bool /*success*/) {
    // The consents must be taken first: raising the flag makes the getters read them and releases
    // the callbacks that may ask.
    TakePublisherConsent();
    SetIsPrivacySetted();
}

void VorlaAppPrivacy::OnConsentUpdated(const LMGDPRStatus& /*status*/) {
    // Before the end of the flow the answer is taken at the end; after it, a change counts at once, so that a
    // refusal stops the analytics without waiting for the next start.
    if (!isPrivacySetted)
        return;
    TakePublisherConsent();
    // The callbacks waiting for the consent ran at the end of the flow, so these two are told
    // directly, once the new values are in place.
    if (const Handle<VorlaSdk> sdks = VorlaSdk::Instance()) {
        sdks->Firebase().OnPrivacySetted();
        sdks->Adjust().OnPrivacySetted();
    }
}

} // namespace topsix
