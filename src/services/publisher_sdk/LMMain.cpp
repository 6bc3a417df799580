/*
 * Starts the publisher SDK once a run: it works out the days since the first and the last
 * connection from two stored dates, then sets the modules up in the order that their events need.
 * The remote fetch is begun last, when the defaults are registered and the listeners are in place.
 * The end of the consent flow then starts analytics, followed by attribution. CompleteWith carries
 * a module's result to its manager.
 */
#include "services/publisher_sdk/LMMain.h"

#include "engine/core/Application.h"
#include "engine/core/RunPreferences.h"
#include "services/publisher_sdk/LMAdjust.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMCustomPrePopup.h"
#include "services/publisher_sdk/LMDateText.h"
#include "services/publisher_sdk/LMFirebase.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMGameAnalytics.h"
#include "services/publisher_sdk/LMMMPManager.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"
#include "services/publisher_sdk/LMRemoteConfigSettings.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/publisher_sdk/LMVKRemoteConfig.h"

#include <fmt/format.h>

namespace topsix {
namespace {

// Counts full 24-hour spans, not calendar dates: 23:00 to 01:00 the next day gives 0, and 36 hours
// give 1. With a clock set back the result is zero or negative, since the division truncates
// toward zero.
int WholeDaysBetween(platform::Ticks from, platform::Ticks to) {
    return static_cast<int>((to - from) / platform::ticksPerDay);
}

/// A manager reports once its module has, with the module's success.
template <class Manager>
void CompleteWith(Manager& manager, LMModuleTemplate& module) {
    // The listener holds the manager by reference, so the manager has to outlive the module's
    // report. The test inside keeps a manager that is already complete from completing again.
    module.ModuleCallbacks().OnInitialized.Add({&manager, [&manager](bool success) {
                                                    if (!manager.IsInitializationComplete())
                                                        manager.InitializationComplete(success);
                                                }});
}

/// The analytics modules that the SDK holds start together; the manager reports with the first analytics module.
void StartAnalytics() {
    LMAnalyticsManager& manager = *LMAnalyticsManager::Instance();
    manager.StartInitialization();
    LMFirebase& firebase = *LMFirebase::Instance();
    // Linked before Start, so that a result arriving during Start still reaches the manager.
    CompleteWith(manager, firebase);
    firebase.Start();
    // Only where the scenes hold its object: this game's do not.
    if (const Handle<LMGameAnalytics> gameAnalytics = LMGameAnalytics::Existing())
        gameAnalytics->Start();
}

void StartAttribution() {
    LMMMPManager& manager = *LMMMPManager::Instance();
    CompleteWith(manager, *LMAdjust::Instance());
    manager.StartInitialization();
}

} // namespace

void LMMain::ReadConnectionDates() {
    platform::Preferences& preferences = RunPreferences();
    const platform::Ticks now = App().Host().LocalNow();
    // A stored text that does not parse counts as a first connection, and the date is then written
    // anew.
    const std::optional<platform::Ticks> first = LMDateText::Parse(preferences.GetString(dateFirstKey));
    isFirstConnection = !first;
    // Both begin as now, so a first connection gives 0 for both counts.
    platform::Ticks firstAt = now, lastAt = now;
    if (isFirstConnection) {
        const std::string text = LMDateText::Format(now);
        preferences.SetString(dateFirstKey, text);
        Log("Save Date First Connection : " + text);
    } else {
        firstAt = *first;
        // Without a readable last date, the first one stands for it.
        lastAt = LMDateText::Parse(preferences.GetString(dateLastKey)).value_or(firstAt);
    }
    daysSinceFirstConnection = WholeDaysBetween(firstAt, now);
    daysSinceLastConnection = WholeDaysBetween(lastAt, now);
    // Written only after the old date was read; the other way round, the days since the last
    // connection would come out as 0 on every run.
    preferences.SetString(dateLastKey, LMDateText::Format(now));
    preferences.Save();
    Log(fmt::format("Day since first connection : {}", daysSinceFirstConnection));
    Log(fmt::format("Day since last connection : {}", daysSinceLastConnection));
}

void LMMain::InitializeModules() {
    if (std::exchange(modulesInitialized, true))
        return;
    StartInitialization();
    ReadConnectionDates();
    // The modules register their remote defaults before any fetched value is applied.
    LMAdjust::Instance()->SetUp();
    LMGDPRManager::Instance()->SetUp();
    LMCustomPrePopup::Instance()->SetUp();
    // Added before the fetch below begins, since the consent flow waits for the remote values and
    // can end once they are final.
    LMUserConsent::OnComplete().Add({this, [](bool) {
                                         StartAnalytics();
                                         StartAttribution();
                                     }});
    LMRemoteConfigManager& remote = *LMRemoteConfigManager::Instance();
    remote.StartInitialization();
    for (const LMRemoteConfigDefault& value : LMRemoteConfigSettings::settings().customDefaults)
        LMRemoteConfig::AddDefaultValue(value.key, value.value);
    LMVKRemoteConfig& fetch = *LMVKRemoteConfig::Instance();
    CompleteWith(remote, fetch);
    fetch.Initialize();
    // Says only that the modules are set up: the fetch may still be running, and analytics and
    // attribution wait for the consent flow.
    InitializationComplete(true);
}

} // namespace topsix
