#pragma once

#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"
#include "services/publisher_sdk/ingame/LMIGAdsCallbacks.h"

namespace topsix {

/// What the three in-game advertisement modules share: their own callback set, and the operations that log, send
/// the publisher's design event where there is one, and tell the module's callbacks and then the shared ones.
class LMIGAdModule : public LMModuleTemplate {
public:
    using LMModuleTemplate::LMModuleTemplate;

    LMIGAdsCallbacks adCallbacks;

    /// Starts the SDK and reports through `InitializationComplete`. Once a run.
    virtual void InitializeModule() = 0;

    void AdDisplayed();
    void AdLoaded(int id);
    void AdRequestFailed(int id);
    void AdImpressionValidated();
    void AdCompleted();
    void AdClicked();
};

/// The singleton access of one of them.
template <class T>
class LMIGAdAbstract : public LMSingleton<T>, public LMIGAdModule {
public:
    using LMIGAdModule::LMIGAdModule;
};

} // namespace topsix
