#pragma once

#include "services/vendors/facebook/FacebookSdk.h"
#include "services/vendors/local/JsonLinesLog.h"

namespace topsix {

/// Keeps the app's activations in "facebook_events.jsonl" in the data folder, while automatic logging is on.
class LocalFacebook : public FacebookSdk {
public:
    static constexpr const char* eventsFile = "facebook_events.jsonl";

    LocalFacebook();

    bool IsInitialized() const override { return initialized; }
    void Init(const std::string& appId, const std::string& locale, Callback<> done) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLog = enabled; }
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
    bool initialized = false;
    bool autoLog = false;
    bool advertiserTracking = false;
    std::string appId, locale;
    DataProcessing dataProcessing, audienceDataProcessing;
    JsonLinesLog events;
};

} // namespace topsix
