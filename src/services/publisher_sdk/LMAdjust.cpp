/*
 * Reports advertisement revenue and the publisher's milestones to the attribution SDK. `SetUp`
 * registers remote defaults and hooks the mediation's impressions; `Start` runs it again if need
 * be, then hands over session parameters and consent before the SDK starts, and `TrackRetention`
 * follows. From then on the work is driven by impressions: `OnImpression` sends the milestones of
 * interstitials and rewarded videos, then passes each impression to `TrackRevenue`, which reports
 * it singly and adds it to a running batch. The batch lives in members, while the session and
 * rewarded counts live in the run preferences.
 */
#include "services/publisher_sdk/LMAdjust.h"

#include "engine/core/RunPreferences.h"
#include "services/publisher_sdk/LMAdInfo.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMMain.h"
#include "services/publisher_sdk/LMMainSettings.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/adjust/AdjustSdk.h"

#include <fmt/format.h>

#include <cmath>

namespace topsix {
namespace {

constexpr const char* revenueSource = "applovin_max_sdk";
constexpr const char* aggregatedSource = "applovin_max_sdk_aggregated";
constexpr const char* aggregated = "aggregated";
constexpr const char* currency = "USD";

/// A milestone without a token is not reported.
void Track(const std::string& token, std::optional<double> revenue = std::nullopt) {
    // `revenue` tells an absent amount from an amount of zero. The impression events pass 0 and so
    // carry "USD", while the retention and rewarded-count milestones pass nothing and go out with
    // an empty currency.
    if (token.empty())
        return;
    AdjustSdk::Get().TrackEvent({token, revenue, revenue ? currency : ""});
}

} // namespace

void LMAdjust::SetUp() {
    // `Start` calls this as well, so the flag keeps the listeners below from being added twice,
    // which would report each impression's revenue double.
    if (std::exchange(setUp, true))
        return;
    LMRemoteConfig::AddDefaultValue("AdjustSandbox", 0);
    LMRemoteConfig::AddDefaultValue("RevenueEventFrequency", 1);
    LMRemoteConfig::AddDefaultValue("RevenueAmountMultiplier", 1);
    LMRemoteConfig::AddDefaultValue("RevenueAmountIncrementer", 0);
    // Until remote configuration reports in, the members keep their initial 1, 1 and 0, which
    // match the defaults registered above.
    LMRemoteConfig::Callbacks().OnInitialized.Add({this, [this](bool) { ReadRevenueSettings(); }});
    LMMediationCallbacks& mediation = LMMediation::Callbacks();
    const std::pair<LMAdFormatCallbacks*, const char*> formats[] = {{&mediation.Interstitial, "INTER"},
                                                                    {&mediation.Banner, "BANNER"},
                                                                    {&mediation.Rewarded, "REWARDED"},
                                                                    {&mediation.CrossPromo, "XPROMO"},
                                                                    {&mediation.MREC, "MREC"}};
    // The callbacks are one type for every format, so each listener carries its own format name.
    // Only "INTER" and "REWARDED" have milestones in `OnImpression`; the other three count for
    // revenue alone.
    for (const auto& [callbacks, format] : formats)
        callbacks->OnImpression.Add(
            {this, [this, format = std::string(format)](const std::string&, const LMAdInfo& info) {
                 OnImpression(format, info);
             }});
}

void LMAdjust::ReadRevenueSettings() {
    revenueEventFrequency = LMRemoteConfig::GetIntValue("RevenueEventFrequency");
    revenueAmountMultiplier = LMRemoteConfig::GetDoubleValue("RevenueAmountMultiplier");
    revenueAmountIncrementer = LMRemoteConfig::GetDoubleValue("RevenueAmountIncrementer");
}

void LMAdjust::Start() {
    // A second call would add the session parameters and the attribution listener again and count
    // one more session.
    if (std::exchange(started, true))
        return;
    SetUp();
    StartInitialization();
    const LMAdjustSettings& settings = LMAdjustSettings::settings();
    AdjustSdk& sdk = AdjustSdk::Get();
    const bool sandbox = LMRemoteConfig::GetBooleanValue("AdjustSandbox");
    Log(std::string("Environment : ") + (sandbox ? "sandbox" : "production"));

    const std::string cohort = LMRemoteConfigManager::Instance()->currentABTestId;
    // Session parameters and the attribution listener are in place before `sdk.Start`, so that
    // they cover the first session and an attribution reported early. A player in no test cohort
    // is sent as "none" rather than as an empty text.
    sdk.AddSessionCallbackParameter("user_cohort", cohort.empty() ? "none" : cohort);
    sdk.AddSessionCallbackParameter("LumaroSDK", LMMainSettings::sdkVersion);

    sdk.onAttributionChanged.Add({this, [this](const std::string& network) {
                                      Log("Attribution changed");
                                      LMAnalytics::NewDesignEvent("NetworkAttribution:" + network, 0);
                                  }});
    const std::string appToken = std::string(Trim(settings.AppToken));
    // Consent goes first, so that nothing is recorded against it.
    const LMGDPRStatus& consent = LMUserConsent::GdprStatus();
    sdk.SetDataSharingWithPartners(consent.TargetedAdvertisingAccepted);
    // Only a refusal is passed on here; with analytics accepted no measurement call is made,
    // whereas partner sharing is told either way.
    if (!consent.AnalyticsAccepted)
        sdk.SetMeasurementConsent(false);
    sdk.Start({.appToken = appToken,
               .environment = sandbox ? AdjustSdk::Environment::Sandbox : AdjustSdk::Environment::Production,
               .logLevel = settings.logLevel,
               .preinstallTracking = true,
               .sendInBackground = settings.sendInBackground});

    if (appToken.empty())
        LogError("App Token is missing in LM Adjust Settings");
    // Without a token the module still completes, but as failed, so whatever waits for its report
    // is not left hanging.
    InitializationComplete(!appToken.empty());
    // Runs after `sdk.Start`, since it may send a retention event at once.
    TrackRetention();
}

void LMAdjust::TrackRetention() {
    const LMAdjustSettings& settings = LMAdjustSettings::settings();
    platform::Preferences& preferences = RunPreferences();
    const LMMain& main = *LMMain::Instance();
    if (main.IsFirstConnection())
        preferences.SetInt("playtime", 0);
    const int days = main.DaysSinceFirstConnection();
    const std::pair<int, const std::string*> milestones[] = {{1, &settings.AdjustTokenRet1},
                                                             {3, &settings.AdjustTokenRet3},
                                                             {5, &settings.AdjustTokenRet5},
                                                             {7, &settings.AdjustTokenRet7}};
    for (const auto& [day, token] : milestones) {
        const std::string key = fmt::format("AdjustTokenRet{}", day);
        // The day must match exactly: a player who is away on day 3 and returns on day 4 never
        // sends the day 3 event. The stored key limits each milestone to one report, however often
        // the game starts that day. It is written even when the token is empty and `Track` sends
        // nothing.
        if (days == day && !preferences.Has(key)) {
            preferences.SetInt(key, day);
            Track(*token);
        }
    }
    // Counts the day's sessions from zero: the first start of a day stores 0, the second 1, the
    // third 2. A missing key or a last connection on an earlier day starts again at 0.
    if (preferences.Has("nbSession") && main.DaysSinceLastConnection() == 0) {
        nbSessionToday = preferences.GetInt("nbSession") + 1;
        preferences.SetInt("nbSession", nbSessionToday);
    } else {
        nbSessionToday = 0;
        preferences.SetInt("nbSession", 0);
    }
    // The rewarded count covers one run, so a value left by the last run is cleared.
    // `OnImpression` creates the key with the first rewarded video.
    if (preferences.Has("nbRV"))
        preferences.SetInt("nbRV", 0);
    preferences.SetInt("sessionLenght", 0);
    preferences.Save();
}

void LMAdjust::OnImpression(const std::string& format, const LMAdInfo& info) {
    const LMAdjustSettings& settings = LMAdjustSettings::settings();
    if (format == "INTER") {
        Track(settings.AdjustEventInterID, 0);
    } else if (format == "REWARDED") {
        platform::Preferences& preferences = RunPreferences();
        // The count includes the video just shown and is saved before anything is sent, so the
        // milestones below compare against the new value. With `nbRV2` set to 5, its token goes
        // out on the fifth video of the run.
        const int nbRV = preferences.GetInt("nbRV") + 1;
        preferences.SetInt("nbRV", nbRV);
        preferences.Save();
        Track(settings.AdjustEventRewardedID, 0);
        const std::pair<int, const std::string*> counts[] = {{settings.nbRV1, &settings.nbRV1Token},
                                                             {settings.nbRV2, &settings.nbRV2Token},
                                                             {settings.nbRV3, &settings.nbRV3Token},
                                                             {settings.nbRV4, &settings.nbRV4Token},
                                                             {settings.nbRV5, &settings.nbRV5Token}};
        for (const auto& [count, token] : counts)
            if (count == nbRV) {
                // When two settings name the same count, only the first one's token is sent.
                Track(*token);
                break;
            }
    }
    // Reached for every format, with or without a milestone above.
    TrackRevenue(info);
}

void LMAdjust::TrackRevenue(const LMAdInfo& info) {
    ++revenueEventCounter;
    revenuAmountCounter += info.Revenue;
    const std::string placement = info.NetworkPlacement.empty() ? "default" : info.NetworkPlacement;
    AdjustSdk& sdk = AdjustSdk::Get();
    // Each impression is reported on its own under `revenueSource`, whatever the batch settings
    // are. The batch goes out under `aggregatedSource`, so the same money appears once under each
    // source and the two must not be added together.
    sdk.TrackAdRevenue({revenueSource, info.Revenue, currency, info.NetworkName, info.AdUnitIdentifier, placement});
    if (revenueEventCounter != revenueEventFrequency)
        return;
    // The multiplier scales the whole batch, and the incrementer is added once per batch in units
    // of 1/100000 dollar. With frequency 3, multiplier 2, incrementer 500 and revenues of 0.01,
    // 0.02 and 0.03, the third impression sends 2 * 0.06 + 0.005 = 0.125.
    const double revenue = revenueAmountMultiplier * revenuAmountCounter + revenueAmountIncrementer / 100000;
    // A batch of one unadjusted impression can name its network, unit and placement. A larger
    // batch may mix several, so it carries "aggregated" in all three fields.
    const bool plain = revenueEventFrequency == 1 && std::trunc(revenueAmountMultiplier) == 1 &&
                       std::trunc(revenueAmountIncrementer) == 0;
    sdk.TrackAdRevenue({aggregatedSource, revenue, currency, plain ? info.NetworkName : aggregated,
                        plain ? info.AdUnitIdentifier : aggregated, plain ? placement : aggregated});
    Log(fmt::format("TRACK EVENT :\n - frequency : {}\n - multiplier : {}\n - incrementer : {}\n - aggregate revenue : "
                    "{}\nFinal revenue {}",
                    revenueEventFrequency, revenueAmountMultiplier, revenueAmountIncrementer, revenuAmountCounter,
                    revenue));
    // Cleared only once a batch has been sent. An unfinished batch is not stored, so it ends with
    // the run; its impressions were already reported singly.
    revenueEventCounter = 0;
    revenuAmountCounter = 0;
}

} // namespace topsix
