/*
 * Hands design and progression events to the GameAnalytics SDK. Start configures and initializes
 * the SDK before it adds the listeners, so events that arrive through them come after that call;
 * the handlers themselves check nothing. Analytics consent acts through the SDK's submission
 * switch, not through a test in each handler.
 */
#include "services/publisher_sdk/LMGameAnalytics.h"

#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/game_analytics/GameAnalyticsSdk.h"

#include <algorithm>

namespace topsix {
std::string LMGameAnalytics::ValidString(std::string text) {
    if (text.empty())
        return "ND";
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void LMGameAnalytics::Start() {
    if (std::exchange(started, true)) {
        LogWarning("GameAnalytics is already initialized");
        return;
    }
    StartInitialization();
    const LMGameAnalyticsSettings& settings = LMGameAnalyticsSettings::settings();
    // Trimming keeps blanks around a key from counting: a key of blanks alone becomes empty and is
    // treated as missing below.
    const std::string gameKey = std::string(Trim(settings.gameAnalyticsAndroidGameKey));
    const std::string secretKey = std::string(Trim(settings.gameAnalyticsAndroidSecretKey));
    GameAnalyticsSdk& sdk = GameAnalyticsSdk::Get();
    sdk.SetEnabledInfoLog(false);
    sdk.SetEnabledFpsSubmission(true);
    // Set ahead of Initialize, so that the player's choice is in place when the SDK starts.
    sdk.SetEnabledEventSubmission(LMUserConsent::GdprStatus().AnalyticsAccepted);
    sdk.Initialize(gameKey, secretKey);
    LMAnalyticsManager& manager = *LMAnalyticsManager::Instance();
    manager.onDesignEvent.Add({this, &LMGameAnalytics::OnDesignEvent});
    manager.onProgressionEvent.Add({this, &LMGameAnalytics::OnProgressionEvent});
    // A missing key makes the module report failure, although the SDK has been initialized and the
    // listeners added by then.
    const bool keys = !gameKey.empty() && !secretKey.empty();
    if (!keys)
        LogError("Some Key is missing in LM GameAnalytics Settings");
    InitializationComplete(keys);
}

void LMGameAnalytics::OnDesignEvent(const LMDesignEvent& event) {
    GameAnalyticsSdk& sdk = GameAnalyticsSdk::Get();
    if (!event.hasFields)
        return sdk.NewDesignEvent(ValidString(event.id), static_cast<double>(event.value));
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& [key, value] : event.fields)
        fields.emplace_back(ValidString(key), ValidString(value));
    sdk.NewDesignEvent(ValidString(event.id), fields);
}

void LMGameAnalytics::OnProgressionEvent(const LMProgressionEvent& event) {
    using Status = GameAnalyticsSdk::ProgressionStatus;
    const Status status = event.status == LevelStatus::Start      ? Status::Start
                          : event.status == LevelStatus::Complete ? Status::Complete
                                                                  : Status::Fail;
    // A score of -1 stands for none and becomes an empty optional, while 0 is passed on as a real
    // score.
    GameAnalyticsSdk::Get().NewProgressionEvent(status, event.progression,
                                                event.score == -1 ? std::nullopt : std::optional<int>(event.score));
}

} // namespace topsix
