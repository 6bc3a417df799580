#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace topsix {

/// The social SDK: started with an app id, it reports the app's activations, within the player's data-use choices.
/// Main thread only; `Init` calls back on the main thread.
class FacebookSdk {
public:
    /// What the SDK may do with the data of a player who refused targeted advertising.
    struct DataProcessing {
        std::vector<std::string> options;
        int country = 0;
        int state = 0;

        bool operator==(const DataProcessing&) const = default;
    };

    /// The run's one.
    static FacebookSdk& Get();
    virtual ~FacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(const std::string& appId, const std::string& locale, Callback<> done) = 0;
    virtual void ActivateApp() = 0;
    /// Off until consent switches it on; nothing is recorded meanwhile.
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const DataProcessing& processing) = 0;
    virtual void SetAudienceNetworkDataProcessingOptions(const DataProcessing& processing) = 0;
};

} // namespace topsix
