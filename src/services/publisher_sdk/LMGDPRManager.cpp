#include "services/publisher_sdk/LMGDPRManager.h"

#include "engine/core/RunPreferences.h"
#include "platform/Preferences.h"
#include "services/privacy/VorlaAppPrivacy.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LocalisationUtils.h"

#include <fmt/format.h>

namespace topsix {
namespace {

std::string_view Flag(bool on) {
    return on ? "True" : "False";
}

} // namespace

void LMGDPRManager::SetUp() {
    if (std::exchange(setUp, true))
        return;
    LMRemoteConfig::AddDefaultValue("GdprType", 0);
    LMRemoteConfig::AddDefaultValue("GdprDisplay", 0);
    gdprCallbacks.OnInitialized.Add({this, &LMGDPRManager::OnInitializationComplete});

    const platform::Preferences& preferences = RunPreferences();
    isGDPRAlreadyAnswered = preferences.Has(answeredKey) && preferences.GetInt(answeredKey) == 1;
    if (isGDPRAlreadyAnswered) {
        const bool consent = preferences.GetInt(consentKey) == 1;
        status.TargetedAdvertisingAccepted = consent;
        status.IsAboveAgeLimit = consent;
        // An answer stored before analytics were kept leaves them as a new status has them.
        if (preferences.Has(analyticsKey))
            status.AnalyticsAccepted = preferences.GetInt(analyticsKey) == 1;
    }
    flow.SetUp(this);
}

void LMGDPRManager::ApplyStatus(const LMGDPRStatus& given, LMConsentSource from) {
    source = from;
    status.SetGDPRValues(given);
    gdprCallbacks.OnConsentUpdated.Invoke(status);
}

bool LMGDPRManager::AsksConsent() const {
    if (!IsInitializationComplete())
        return false;
    if (source == LMConsentSource::Form || LocalisationUtils::isGDPRApplied(location))
        return true;
    // A run that could not learn the place goes by where the game placed the player before: a player under one of
    // these laws may take an answer back without a network.
    const Handle<VorlaAppPrivacy> privacy = VorlaAppPrivacy::Instance();
    return location.countryCode.empty() && privacy &&
           (privacy->PrivacyType() == PrivacyTypes::Gdpr || privacy->PrivacyType() == PrivacyTypes::Ccpa);
}

void LMGDPRManager::StoreAnswer() const {
    platform::Preferences& preferences = RunPreferences();
    preferences.SetInt(answeredKey, 1);
    preferences.SetInt(consentKey, status.IsFullyAccepted() ? 1 : 0);
    preferences.SetInt(analyticsKey, status.AnalyticsAccepted ? 1 : 0);
    preferences.Save();
}

void LMGDPRManager::OnInitializationComplete(bool /*success*/) {
    // Nothing known is nothing to keep: the next run asks again.
    if (source != LMConsentSource::Unknown)
        StoreAnswer();
    LMAnalytics::NewDesignEvent("GdprResult",
                                {{"TargetedAdvertisingAccepted", std::string(Flag(status.TargetedAdvertisingAccepted))},
                                 {"AnalyticsAccepted", std::string(Flag(status.AnalyticsAccepted))},
                                 {"IsAboveAgeLimit", std::string(Flag(status.IsAboveAgeLimit))}});
    Log("Result : ");
    Log(fmt::format("   - Is Targeted Advertising Accepted ? : {}", Flag(status.TargetedAdvertisingAccepted)));
    Log(fmt::format("   - Is Analytics Accepted ? : {}", Flag(status.AnalyticsAccepted)));
    Log(fmt::format("   - Is Age Above Limit ? : {}", Flag(status.IsAboveAgeLimit)));
}

} // namespace topsix
