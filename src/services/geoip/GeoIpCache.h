#pragma once

#include "framework/core/saves/SaveData.h"
#include "platform/Host.h"

namespace topsix {

/// The place that the last successful lookup found, kept for the next runs. The zip code is not kept.
class GeoIpCache : public SaveData<GeoIpCache> {
public:
    static constexpr const char* recordName = "DefaultGeoIpCache";

    /// Local time of that lookup; -1 when there was none.
    platform::Ticks cacheAt = -1;
    std::string country, countryCode, region, regionCode, county, city;

    REFLECT(GeoIpCache, SaveData, FIELDS(cacheAt, country, countryCode, region, regionCode, county, city))
};

} // namespace topsix
