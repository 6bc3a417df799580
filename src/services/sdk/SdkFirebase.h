#pragma once

#include "services/sdk/Sdk.h"

namespace topsix {

/// The first analytics SDK, ready when the publisher SDK's module of it reports, whatever its success.
class SdkFirebase : public Sdk {
public:
    void Initialize() override;
    void OnPrivacySetted() override;

    bool PrivacySetted() const { return privacySetted; }

private:
    /// The switch comes before the events that waited for the SDK, so that none of them slips past a refusal.
    void OnReady() override;
    void ApplyAnalyticsConsent();

    bool privacySetted = false;
    bool privacyPending = false;
};

} // namespace topsix
