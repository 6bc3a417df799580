#include "services/publisher_sdk/LMGDPRManager.h"

namespace topsix {

void LMGDPRManager::ApplyStatus(const LMGDPRStatus& given) {
    status.SetGDPRValues(given);
    gdprCallbacks.OnConsentUpdated.Invoke(status);
}

} // namespace topsix
