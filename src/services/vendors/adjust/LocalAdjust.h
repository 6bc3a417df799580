#pragma once

#include "services/vendors/adjust/AdjustSdk.h"
#include "services/vendors/local/JsonLinesLog.h"

#include <map>

namespace topsix {

/// Keeps what it is told in "adjust_events.jsonl" in the data folder, once started and while measurement is
/// allowed. Its attribution id is made once per installation.
class LocalAdjust : public AdjustSdk {
public:
    static constexpr const char* eventsFile = "adjust_events.jsonl";
    static constexpr const char* organicNetwork = "Organic";

    LocalAdjust();

    void Start(const Config& config) override;
    bool IsStarted() const override { return started; }
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SetDataSharingWithPartners(bool enabled) override { dataSharing = enabled; }
    void SetMeasurementConsent(bool granted) override { measurement = granted; }
    std::string AttributionId() const override { return attributionId; }

    JsonLinesLog& Events() { return events; }

private:
    bool Records() const { return started && measurement; }
    /// Takes a JSON object's text and adds the circumstances.
    void Write(std::string fields);

    bool started = false;
    bool measurement = true;
    bool dataSharing = true;
    std::string environment;
    std::string attributionId;
    std::map<std::string, std::string> sessionParameters;
    JsonLinesLog events;
};

} // namespace topsix
