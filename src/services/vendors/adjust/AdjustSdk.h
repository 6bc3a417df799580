#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

namespace topsix {

/// The attribution SDK: bare events named by tokens, advertising revenue, and the player's consent. Main thread only.
class AdjustSdk {
public:
    enum class Environment { Sandbox, Production };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        /// "Verbose", "Debug", "Info", "Warn", "Error", "Assert" or "Suppress".
        std::string logLevel = "Info";
        bool preinstallTracking = false;
        bool sendInBackground = false;
    };

    struct Event {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency, network, adUnit, placement;
    };

    /// The run's one.
    static AdjustSdk& Get();
    virtual ~AdjustSdk() = default;

    /// Nothing is recorded before this.
    virtual void Start(const Config& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetDataSharingWithPartners(bool enabled) = 0;
    /// With measurement refused nothing is recorded.
    virtual void SetMeasurementConsent(bool granted) = 0;
    /// Empty until the SDK knows where the player came from.
    virtual std::string AttributionId() const = 0;
    /// Raised with the network's name whenever the SDK learns where the player came from.
    Callback<const std::string&> onAttributionChanged;
};

} // namespace topsix
