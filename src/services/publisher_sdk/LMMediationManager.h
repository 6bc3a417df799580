#pragma once

#include "services/publisher_sdk/LMMediationCallbacks.h"
#include "services/publisher_sdk/LMMediationNetwork.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

#include <memory>
#include <vector>

namespace topsix {

/// The publisher SDK's mediation module. Until a network is given, no advertisement is ready and none shows.
class LMMediationManager : public LMSingleton<LMMediationManager>, public LMModuleTemplate {
public:
    LMMediationManager() : LMModuleTemplate("Mediation", "LMMediation") {}

    LMMediationCallbacks mediationCallbacks;
    LMModuleCallbacks& ModuleCallbacks() override { return mediationCallbacks; }
    std::unique_ptr<LMMediationNetwork> network;
    /// Every one must hold before an app-open advertisement shows.
    std::vector<std::function<bool()>> appOpenConditions;
    /// In unscaled seconds; none before the first interstitial.
    double lastInterstitialAt = -1;

    REFLECT(LMMediationManager, Singleton)
};

} // namespace topsix
