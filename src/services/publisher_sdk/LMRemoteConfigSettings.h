#pragma once

#include "services/publisher_sdk/LMModuleSettings.h"

#include <vector>

namespace topsix {

/// One remote value that no module registers, with its default.
struct LMRemoteConfigDefault {
    std::string key;
    std::string value;

    REFLECT(LMRemoteConfigDefault, void, FIELDS(key, value))
};

/// The remote-configuration manager's own defaults, added when it starts, before any fetched value is applied.
class LMRemoteConfigSettings : public LMModuleSettingsAbstract<LMRemoteConfigSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMRemoteConfigSettings";

    std::vector<LMRemoteConfigDefault> customDefaults;

    REFLECT(LMRemoteConfigSettings, LMModuleSettings, FIELDS(customDefaults))
};

} // namespace topsix
