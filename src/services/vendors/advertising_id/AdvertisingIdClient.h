#pragma once

#include <string>

namespace topsix {

/// The platform's advertising identifier, which the player can reset or limit in the system's settings.
class AdvertisingIdClient {
public:
    struct Info {
        std::string id;
        bool limitAdTracking = false;
    };

    /// The run's one.
    static AdvertisingIdClient& Get();
    virtual ~AdvertisingIdClient() = default;

    /// Throws when the platform's service cannot be reached.
    virtual Info GetAdvertisingIdInfo() = 0;
};

} // namespace topsix
