#pragma once

#include "services/vendors/game_analytics/GameAnalyticsSdk.h"
#include "services/vendors/local/JsonLinesLog.h"

#include <map>
#include <optional>

namespace topsix {

/// Keeps its events in "game_analytics_events.jsonl" in the data folder, and reads its remote configs from
/// "game_analytics_remote_config.json" there when it starts.
class LocalGameAnalytics : public GameAnalyticsSdk, public Tracked {
public:
    static constexpr const char* eventsFile = "game_analytics_events.jsonl";
    static constexpr const char* remoteValuesFile = "game_analytics_remote_config.json";

    LocalGameAnalytics();

    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    bool IsInitialized() const override { return initialized; }
    void SetEnabledInfoLog(bool /*enabled*/) override {}
    void SetEnabledEventSubmission(bool enabled) override { submission = enabled; }
    void NewDesignEvent(std::string_view name, double value) override;
    void NewDesignEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& fields) override;
    void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression,
                             std::optional<int> score) override;
    void SetEnabledFpsSubmission(bool enabled) override { fpsSubmission = enabled; }
    bool FpsSubmission() const { return fpsSubmission; }

    bool IsRemoteConfigsReady() const override { return remoteConfigs.has_value(); }
    std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const override;

    JsonLinesLog& Events() { return events; }
    /// Waits until the file has been read; its values arrive in the next frame.
    void FinishReading() { reader.Drain(); }

private:
    bool initialized = false;
    bool submission = false;
    bool fpsSubmission = false;
    std::optional<std::map<std::string, std::string, std::less<>>> remoteConfigs;
    JsonLinesLog events;
    Worker reader;
};

} // namespace topsix
