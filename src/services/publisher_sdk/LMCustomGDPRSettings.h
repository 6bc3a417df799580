#pragma once

#include "engine/assets/Checker.h"
#include "services/publisher_sdk/LMModuleSettings.h"

namespace topsix {

/// The custom consent form's module: where it asks the player's place. The shipped file leaves the address and the
/// key empty, and then nothing is asked: the place stays unknown, as without a network.
class LMCustomGDPRSettings : public LMModuleSettingsAbstract<LMCustomGDPRSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMCustomGDPRSettings";

    /// The location service's address up to its key, such as "https://host/json/?fields=countryCode,region&key=".
    std::string localisationUrl;
    /// The publisher's own key for that service; it never appears in a log.
    std::string localisationKey;
    /// Seconds that the request may take, a silent server included.
    float timeout = 10;
    int maxAnswerBytes = 16 * 1024;

    void Check(const Checker& check) const {
        check.Positive(timeout);
        check.Positive(maxAnswerBytes);
    }

    REFLECT(LMCustomGDPRSettings, LMModuleSettings, FIELDS(localisationUrl, localisationKey, timeout, maxAnswerBytes))
};

} // namespace topsix
