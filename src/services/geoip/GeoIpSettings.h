#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"

namespace topsix {

/// Where the place of the player is asked, and at what cost. The shipped file leaves the address and the key empty,
/// which switches the lookup off; a build that wants it sets both when it is made, never in the repository.
class GeoIpSettings : public Asset {
public:
    static constexpr const char* filename = "settings/GeoIp";

    /// The service's address up to its key, such as "https://host/json/?fields=...&key=".
    std::string ipApiUrl;
    std::string ipApiKey;
    /// Seconds that one request may take, silence included.
    float timeout = 10;
    int maxAnswerBytes = 16 * 1024;

    bool IsEnabled() const { return !ipApiUrl.empty(); }

    void Check(const Checker& check) const {
        check.Positive(timeout);
        check.Positive(maxAnswerBytes);
    }

    REFLECT(GeoIpSettings, Asset, FIELDS(ipApiUrl, ipApiKey, timeout, maxAnswerBytes))
};

} // namespace topsix
