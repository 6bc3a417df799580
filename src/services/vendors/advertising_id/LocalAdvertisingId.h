#pragma once

#include "services/vendors/advertising_id/AdvertisingIdClient.h"

namespace topsix {

/// A desktop has no advertising service of its own: it answers as a phone does on which the player limited ad
/// tracking, with the zero identifier. `unavailable` makes the service unreachable, as on a phone without it.
class LocalAdvertisingId : public AdvertisingIdClient {
public:
    static constexpr const char* zeroId = "00000000-0000-0000-0000-000000000000";

    bool unavailable = false;

    Info GetAdvertisingIdInfo() override;
};

} // namespace topsix
