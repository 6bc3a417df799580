#pragma once

#include "services/publisher_sdk/LMModuleSettings.h"

namespace topsix {

/// The game as the publisher's services know it. The key is no secret of the code: it is authored, and empty here.
class LMMainSettings : public LMModuleSettingsAbstract<LMMainSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMMainSettings";
    static constexpr const char* sdkVersion = "1.0.0";

    std::string GameName;
    std::string ApiKey;

    REFLECT(LMMainSettings, LMModuleSettings, FIELDS(GameName, ApiKey))
};

} // namespace topsix
