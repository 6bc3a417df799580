#pragma once

#include "services/publisher_sdk/LMInitializedEvent.h"

namespace topsix {

/// What every module of the publisher SDK tells: that it begins to initialize, and that it is done.
struct LMModuleCallbacks {
    Callback<> Initialization;
    LMInitializedEvent OnInitialized;

    void Clear() {
        Initialization.Clear();
        OnInitialized.Clear();
    }
};

} // namespace topsix
