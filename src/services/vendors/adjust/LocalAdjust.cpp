/*
 * Records attribution calls as JSON lines in a local file. The tracking methods build an object
 * with their own fields, and `Write` adds the time, environment, sharing choice and session
 * parameters. `Start` has to come first: until then, or while measurement is refused, `Write`
 * drops the line and keeps nothing for later.
 */
#include "services/vendors/adjust/LocalAdjust.h"

#include "engine/core/Application.h"
#include "engine/core/RunPreferences.h"
#include "framework/core/utils/Guid.h"

#include <nlohmann/json.hpp>

namespace topsix {

AdjustSdk& AdjustSdk::Get() {
    return PerRun<LocalAdjust>();
}

LocalAdjust::LocalAdjust() : events(App().Host().DataFiles(), eventsFile) {}

void LocalAdjust::Start(const Config& config) {
    // A second start leaves the first configuration in place. The flag must be set before the
    // start line is written below, or `Write` would drop it.
    if (std::exchange(started, true))
        return;
    environment = config.environment == Environment::Sandbox ? "sandbox" : "production";
    constexpr const char* key = "localAttributionId";
    attributionId = RunPreferences().GetString(key);
    // Taken before the id is filled in, so the attribution callback fires just on the start that
    // creates the id, after it is stored.
    const bool attributed = attributionId.empty();
    if (attributed) {
        attributionId = NewGuid();
        RunPreferences().SetString(key, attributionId);
    }
    Write(nlohmann::json{{"kind", "start"}}.dump());
    // A player of this stand-in always comes of their own accord.
    if (attributed)
        onAttributionChanged.Invoke(organicNetwork);
}

void LocalAdjust::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    sessionParameters[key] = value;
}

void LocalAdjust::TrackEvent(const Event& event) {
    nlohmann::ordered_json line{{"kind", "event"}, {"token", event.token}};
    if (event.revenue) {
        line["revenue"] = *event.revenue;
        line["currency"] = event.currency;
    }
    Write(line.dump());
}

void LocalAdjust::TrackAdRevenue(const AdRevenue& revenue) {
    Write(nlohmann::ordered_json{{"kind", "adRevenue"},
                                 {"source", revenue.source},
                                 {"revenue", revenue.revenue},
                                 {"currency", revenue.currency},
                                 {"network", revenue.network},
                                 {"adUnit", revenue.adUnit},
                                 {"placement", revenue.placement}}
              .dump());
}

void LocalAdjust::Write(std::string line) {
    if (!Records())
        return;
    // The ordered type keeps the caller's fields first and in their order. The circumstances are
    // those at writing time, so a later sharing change leaves earlier lines as they were.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
    json["at"] = App().Host().UtcNow();
    json["environment"] = environment;
    json["sharing"] = dataSharing;
    if (!sessionParameters.empty())
        json["session"] = sessionParameters;
    events.Write(json.dump());
}

} // namespace topsix
