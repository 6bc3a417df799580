/*
 * Logs events as JSON lines and serves config values in three stages: defaults, fetched and
 * active. FetchAsync reads the file on the reader and hands the result to the main thread's inbox,
 * where it becomes fetched; GetValue sees it after ActivateAsync. Completion callbacks go through
 * that inbox too, so they do not run inside the call that was given them.
 */
#include "services/vendors/firebase/LocalFirebase.h"

#include "engine/core/Application.h"
#include "services/vendors/local/MainThreadQueue.h"
#include "services/vendors/local/RemoteValuesFile.h"

#include <nlohmann/json.hpp>

namespace topsix {

FirebaseSdk& FirebaseSdk::Get() {
    return PerRun<LocalFirebase>();
}

LocalFirebase::LocalFirebase() : mainThread(PerRun<MainThreadQueue>()), events(App().Host().DataFiles(), eventsFile) {}

void LocalFirebase::CheckAndFixDependenciesAsync(Callback<const std::string&> done) {
    // The status is copied now, so changing dependencyStatus afterwards does not alter an answer
    // already queued.
    mainThread.GetInbox()->Post([done = std::move(done), status = dependencyStatus] { done.Invoke(status); });
}

void LocalFirebase::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!collectionEnabled)
        return;
    nlohmann::ordered_json line{{"event", name}, {"at", App().Host().UtcNow()}};
    // The object is made even without parameters, which gives an empty one in the line. Fill it
    // before adding other keys to the line: ordered_json stores its members in a vector, and
    // growing that would invalidate this reference.
    nlohmann::ordered_json& fields = line["parameters"] = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { fields[parameter.name] = value; }, parameter.value);
    events.Write(line.dump());
}

void LocalFirebase::SetDefaultsAsync(std::map<std::string, std::string> given, Callback<> done) {
    defaults.clear();
    defaults.insert(given.begin(), given.end());
    Later(std::move(done));
}

void LocalFirebase::FetchAsync(double /*cacheAgeSeconds*/, Callback<> done) {
    // The callback waits here rather than travelling through the reader; each result takes the
    // front one, so results must arrive in the order of the requests.
    fetchesUnderWay.push_back(std::move(done));
    const std::shared_ptr<MainThreadQueue::Inbox> inbox = mainThread.GetInbox();
    reader.Post([this, inbox, &files = App().Host().DataFiles()] {
        std::map<std::string, std::string> values = ReadRemoteValuesFile(files, remoteValuesFile);
        inbox->Post([this, values = std::move(values)]() mutable {
            fetched = std::move(values);
            // Taken off the queue before it runs, so a callback may start another fetch.
            Callback<> finished = std::move(fetchesUnderWay.front());
            fetchesUnderWay.pop_front();
            finished.Invoke();
        });
    });
}

void LocalFirebase::ActivateAsync(Callback<> done) {
    // With nothing fetched yet, the active values stay as they are. Otherwise they are replaced
    // whole: a key missing from the new set falls back to its default.
    if (fetched) {
        active.clear();
        active.insert(fetched->begin(), fetched->end());
    }
    Later(std::move(done));
}

std::string LocalFirebase::GetValue(std::string_view key) const {
    if (const auto found = active.find(key); found != active.end())
        return found->second;
    if (const auto found = defaults.find(key); found != defaults.end())
        return found->second;
    return {};
}

void LocalFirebase::Later(Callback<> done) {
    mainThread.GetInbox()->Post([done = std::move(done)] { done.Invoke(); });
}

} // namespace topsix
