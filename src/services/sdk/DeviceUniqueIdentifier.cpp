/*
 * Reads the identifier from the preferences and, when the stored text is empty or absent, makes a
 * GUID and stores it.
 */
#include "services/sdk/DeviceUniqueIdentifier.h"

#include "engine/core/RunPreferences.h"
#include "framework/core/utils/Guid.h"

namespace topsix {

std::string DeviceUniqueIdentifier() {
    constexpr const char* key = "deviceUniqueIdentifier";
    std::string identifier = RunPreferences().GetString(key);
    if (identifier.empty()) {
        identifier = NewGuid();
        RunPreferences().SetString(key, identifier);
        // Saved right away, so that the next run finds this identifier instead of making another.
        RunPreferences().Save();
    }
    return identifier;
}

} // namespace topsix
