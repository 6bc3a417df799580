#pragma once

#include <string>

namespace topsix {

/// The player's data-protection answer. Before any answer every flag is true.
struct LMGDPRStatus {
    bool TargetedAdvertisingAccepted = true;
    bool AnalyticsAccepted = true;
    bool IsAboveAgeLimit = true;

    bool IsFullyAccepted() const { return TargetedAdvertisingAccepted && IsAboveAgeLimit; }
    static LMGDPRStatus FullyAccepted() { return {}; }
    void SetGDPRValues(const LMGDPRStatus& other) { *this = other; }
};

/// Where the player is, as the consent flow needs it.
struct LMLocation {
    std::string countryCode;
    std::string region;
};

} // namespace topsix
