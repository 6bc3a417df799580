#pragma once

#include "platform/Host.h"
#include "services/vendors/facebook/FacebookSdk.h"
#include "services/vendors/local/JsonLinesLog.h"

#include <optional>

namespace topsix {

/// Keeps the app's activations in "facebook_events.jsonl" in the data folder. An activation made while automatic
/// logging is off waits, and is kept once it is switched on.
class LocalFacebook : public FacebookSdk {
public:
    static constexpr const char* eventsFile = "facebook_events.jsonl";

    LocalFacebook();

    bool IsInitialized() const override { return initialized; }
    void Init(const std::string& appId, const std::string& locale, Callback<> done) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }
    void SetDataProcessingOptions(const DataProcessing& processing) override { dataProcessing = processing; }
    void SetAudienceNetworkDataProcessingOptions(const DataProcessing& processing) override {
        audienceDataProcessing = processing;
    }

    const DataProcessing& GetDataProcessing() const { return dataProcessing; }
    const DataProcessing& GetAudienceDataProcessing() const { return audienceDataProcessing; }
    bool AutoLog() const { return autoLog; }
    bool AdvertiserTracking() const { return advertiserTracking; }
    JsonLinesLog& Events() { return events; }

private:
    void Write(platform::Ticks activatedAt);

    bool initialized = false;
    /// An activation that waits for consent.
    std::optional<platform::Ticks> pendingActivation;
    bool autoLog = false;
    bool advertiserTracking = false;
    std::string appId, locale;
    DataProcessing dataProcessing, audienceDataProcessing;
    JsonLinesLog events;
};

} // namespace topsix
