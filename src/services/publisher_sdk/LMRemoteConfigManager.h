#pragma once

#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

#include <map>

namespace topsix {

/// Holds the publisher SDK's own remote values, as texts: each module registers its defaults, and the fetch of the
/// A/B-test service writes over them. Its "initialized" report tells that the values are final for the run.
class LMRemoteConfigManager : public LMSingleton<LMRemoteConfigManager>, public LMModuleTemplate {
public:
    LMRemoteConfigManager() : LMModuleTemplate("Remote Config", "LMRemoteConfig") {}

    std::map<std::string, std::string, std::less<>> values;
    /// The name and the id of the A/B test that the player is in; empty for none.
    std::string currentABTest;
    std::string currentABTestId;

    REFLECT(LMRemoteConfigManager, Singleton)
};

} // namespace topsix
