/*
 * Answers with a fixed identifier and tracking limited, or throws while `unavailable` is set, so a
 * caller has to handle both outcomes.
 */
#include "services/vendors/advertising_id/LocalAdvertisingId.h"

#include "engine/core/Application.h"

#include <stdexcept>

namespace topsix {

AdvertisingIdClient& AdvertisingIdClient::Get() {
    return PerRun<LocalAdvertisingId>();
}

AdvertisingIdClient::Info LocalAdvertisingId::GetAdvertisingIdInfo() {
    if (unavailable)
        throw std::runtime_error("The advertising-id service is not available");
    return {zeroId, true};
}

} // namespace topsix
