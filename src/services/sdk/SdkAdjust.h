#pragma once

#include "engine/core/Routine.h"
#include "services/sdk/Sdk.h"

namespace topsix {

/// The attribution SDK, ready when the publisher SDK's attribution module reports, whatever its success. A second
/// latch tells when the SDK knows where the player came from.
class SdkAdjust : public Sdk {
public:
    static constexpr float trackedCheckPeriod = 0.25f;

    void Initialize() override;
    void OnPrivacySetted() override;

    bool IsTracked() const { return isTracked; }
    void WhenTracked(const Callback<>& callback);
    /// Only the first call counts.
    void Tracked();
    /// Waits a frame, then looks for an attribution id every `trackedCheckPeriod` seconds until there is one.
    void CheckIfTracked();

private:
    bool isTracked = false;
    Callback<> whenTracked;
    Routine checking;
};

} // namespace topsix
