#pragma once

#include "engine/core/Callback.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace topsix {

/// The first analytics SDK: custom events, and a remote-config service with defaults, fetched and active values.
/// Main thread only; the asynchronous operations call back on the main thread, in a later frame.
class FirebaseSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<long long, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    /// The run's one.
    static FirebaseSdk& Get();
    virtual ~FirebaseSdk() = default;

    /// Makes sure that what the SDK needs on the device is there, and tells its state: "available" when the SDK can
    /// work. Calls back on the main thread, in a later frame.
    virtual void CheckAndFixDependenciesAsync(Callback<const std::string&> done) = 0;

    /// Off until consent switches it on: events logged meanwhile are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;

    /// What `GetValue` gives for a key that has no fetched value.
    virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, Callback<> done) = 0;
    /// Asks for the values, unless those that it holds are younger than `cacheAgeSeconds`. A failure is only seen
    /// in that nothing new comes.
    virtual void FetchAsync(double cacheAgeSeconds, Callback<> done) = 0;
    /// Makes the fetched values those that `GetValue` gives.
    virtual void ActivateAsync(Callback<> done) = 0;
    virtual std::string GetValue(std::string_view key) const = 0;
};

} // namespace topsix
