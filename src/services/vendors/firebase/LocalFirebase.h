#pragma once

#include "services/vendors/firebase/FirebaseSdk.h"
#include "services/vendors/local/JsonLinesLog.h"

#include <deque>
#include <memory>
#include <optional>

namespace topsix {

class MainThreadQueue;

/// Keeps the events in "firebase_events.jsonl" in the data folder, and takes its remote values from
/// "firebase_remote_config.json" there.
class LocalFirebase : public FirebaseSdk, public Tracked {
public:
    static constexpr const char* eventsFile = "firebase_events.jsonl";
    static constexpr const char* remoteValuesFile = "firebase_remote_config.json";

    LocalFirebase();

    /// Nothing is missing on a desktop: "available", unless a test says otherwise.
    void CheckAndFixDependenciesAsync(Callback<const std::string&> done) override;
    std::string dependencyStatus = "available";
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    bool AnalyticsCollectionEnabled() const { return collectionEnabled; }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

    void SetDefaultsAsync(std::map<std::string, std::string> defaults, Callback<> done) override;
    void FetchAsync(double cacheAgeSeconds, Callback<> done) override;
    void ActivateAsync(Callback<> done) override;
    std::string GetValue(std::string_view key) const override;

    JsonLinesLog& Events() { return events; }
    /// Waits until the file has been read; its values arrive in the next frame.
    void FinishReading() { reader.Drain(); }

private:
    void Later(Callback<> done);

    MainThreadQueue& mainThread;
    bool collectionEnabled = false;
    std::map<std::string, std::string, std::less<>> defaults, active;
    std::optional<std::map<std::string, std::string>> fetched;
    std::deque<Callback<>> fetchesUnderWay;
    JsonLinesLog events;
    Worker reader;
};

} // namespace topsix
