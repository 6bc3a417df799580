/*
 * Keeps the callback set that the modules share in `PerRun` storage.
 */
#include "services/publisher_sdk/ingame/LMIGAdsCallbacks.h"

#include "engine/core/Application.h"

namespace topsix {

LMIGAdsCallbacks& LMIGAdsCallbacks::Shared() {
    return PerRun<LMIGAdsCallbacks>();
}

} // namespace topsix
