/*
 * Records design and progression events as JSON lines and holds remote configs read from a file.
 * Initialize starts the read on the reader; the result comes back through the main thread's inbox,
 * fills remoteConfigs and raises onRemoteConfigsUpdated. Events need both Initialize and enabled
 * submission, and are dropped, not queued, without them.
 */
#include "services/vendors/game_analytics/LocalGameAnalytics.h"

#include "engine/core/Application.h"
#include "services/vendors/local/MainThreadQueue.h"
#include "services/vendors/local/RemoteValuesFile.h"

#include <nlohmann/json.hpp>

namespace topsix {

GameAnalyticsSdk& GameAnalyticsSdk::Get() {
    return PerRun<LocalGameAnalytics>();
}

LocalGameAnalytics::LocalGameAnalytics() : events(App().Host().DataFiles(), eventsFile) {}

void LocalGameAnalytics::Initialize(const std::string& /*gameKey*/, const std::string& /*secretKey*/) {
    // A repeated call does nothing, so the file is read once.
    if (std::exchange(initialized, true))
        return;
    const std::shared_ptr<MainThreadQueue::Inbox> inbox = PerRun<MainThreadQueue>().GetInbox();
    reader.Post([this, inbox, &files = App().Host().DataFiles()] {
        std::map<std::string, std::string> values = ReadRemoteValuesFile(files, remoteValuesFile);
        inbox->Post([this, values = std::move(values)] {
            // Filled before the callback, so listeners can already read the values. An empty
            // result still makes the configs count as ready.
            remoteConfigs.emplace(values.begin(), values.end());
            onRemoteConfigsUpdated.Invoke();
        });
    });
}

void LocalGameAnalytics::NewDesignEvent(std::string_view name, double value) {
    if (!initialized || !submission)
        return;
    events.Write(
        nlohmann::ordered_json{{"kind", "design"}, {"event", name}, {"value", value}, {"at", App().Host().UtcNow()}}
            .dump());
}

void LocalGameAnalytics::NewDesignEvent(std::string_view name,
                                        const std::vector<std::pair<std::string, std::string>>& fields) {
    if (!initialized || !submission)
        return;
    nlohmann::ordered_json line{{"kind", "design"}, {"event", name}, {"fields", nlohmann::ordered_json::object()}};
    // A key given twice keeps its first position and takes the last value.
    for (const auto& [key, value] : fields)
        line["fields"][key] = value;
    line["at"] = App().Host().UtcNow();
    events.Write(line.dump());
}

void LocalGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression,
                                             std::optional<int> score) {
    if (!initialized || !submission)
        return;
    // Indexed by the enum's value, so the order must match ProgressionStatus: Complete is 1 and
    // gives "Complete".
    constexpr const char* names[] = {"Start", "Complete", "Fail"};
    nlohmann::ordered_json line{
        {"kind", "progression"}, {"status", names[static_cast<int>(status)]}, {"progression", progression}};
    // The key is left out when there is no score, while a score of 0 is written.
    if (score)
        line["score"] = *score;
    line["at"] = App().Host().UtcNow();
    events.Write(line.dump());
}

std::string LocalGameAnalytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const {
    // Until the configs have arrived, each key gives the fallback, just as an unknown key does
    // afterwards.
    if (remoteConfigs)
        if (const auto found = remoteConfigs->find(key); found != remoteConfigs->end())
            return found->second;
    return std::string(fallback);
}

} // namespace topsix
