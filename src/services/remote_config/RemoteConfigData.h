#pragma once

#include "engine/assets/Reflect.h"
#include "platform/Host.h"

#include <string>

namespace topsix {

/// One cached value, with the local time of its last write.
struct RemoteConfigData {
    std::string key;
    std::string value;
    /// -1 when never written.
    platform::Ticks cacheAt = -1;

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    /// Its age at `now`.
    platform::Ticks CacheSince(platform::Ticks now) const { return now - cacheAt; }
    void SetValue(std::string given, platform::Ticks now) {
        value = std::move(given);
        cacheAt = now;
    }

    REFLECT(RemoteConfigData, void, FIELDS(key, value, cacheAt))
};

} // namespace topsix
