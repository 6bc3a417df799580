#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/events/ActionWhenDone.h"
#include "framework/core/singletons/Singleton.h"
#include "platform/Http.h"

#include "engine/core/Routine.h"

#include <functional>

namespace topsix {

class ElementString;
class GeoIpCache;
class GeoIpSettings;
class UsCountyList;
struct IpApiJson;

/// Where the player is: the locale's default names at first, then the place of the last run, then that of a lookup
/// by the player's address on the network, which is tried again after 1, 2, 4 ... and at most 60 seconds of game
/// time for as long as it fails. Without an address in its settings it asks nothing and keeps the defaults.
class GeoIp : public Singleton<GeoIp> {
public:
    /// None: `settings/GeoIp`.
    Ref<GeoIpSettings> settings;
    Ref<ElementString> countryDefault, regionDefault, countyDefault, cityDefault;
    /// Goes after the address: the locale's part of the query.
    Ref<ElementString> geoIpUrl;
    /// Whether answers from the United States take their county from the zip code.
    bool usCounties = true;
    Ref<UsCountyList> usCountyList;

    /// Takes the defaults and the cached place, then asks at once and at every change of locale.
    void Initialize();
    /// `requestCount` counts the failures before this one.
    void RequestGeoIp(int requestCount = 0);
    void GeoIpDebug() { RequestGeoIp(); }
    /// Starts `operation` with a completion callback, and answers `callback` once: `true` when the operation completes
    /// within `maxWaitTime` real seconds, `false` when they are over first. The game itself does not wait this way.
    void WaitCallbackMaxTime(float maxWaitTime, const std::function<void(Callback<>)>& operation,
                             Callback<bool> callback);

    const std::string& Country() const { return country; }
    const std::string& CountryCode() const { return countryCode; }
    /// The region's name, and the service's short code for it.
    const std::string& Region() const { return region; }
    const std::string& RegionCode() const { return regionCode; }
    const std::string& County() const { return county; }
    const std::string& City() const { return city; }
    const std::string& Zip() const { return zip; }
    /// Whether the place comes from the cache or a lookup rather than from the defaults.
    bool GeoLocalized() const { return geoLocalized; }
    /// Whether the settings give an address to ask. When not, no request is made and none fails.
    bool IsLookupEnabled() const;
    /// Whether a request is waiting for its answer, rather than for its turn.
    bool IsRequesting() const { return requesting; }

    /// Each happens once a run: a lookup has answered; a place is known, from the cache or a lookup.
    static ActionWhenDone& WhenFetched();
    static ActionWhenDone& WhenSet();
    static ActionWhenDone& WhenSetOrUpdate();
    /// Raised after each failed request.
    static Callback<>& WhenRequestFail();

private:
    void OnDestroy() override;
    void OnLocalChanged(int localeIndex);
    void OnAnswer(const platform::HttpResult& result, int requestCount);
    void Take(const IpApiJson& answer);
    void Fail(const std::string& reason, int requestCount);

    std::string country, countryCode, region, regionCode, county, city, zip;
    bool geoLocalized = false;
    bool requesting = false;
    Ref<GeoIpCache> geoIpCache;
    platform::HttpRequest request;
    Routine routine;

    REFLECT(GeoIp, Singleton,
            FIELDS(settings, countryDefault, regionDefault, countyDefault, cityDefault, geoIpUrl, usCounties,
                   usCountyList),
            METHODS(GeoIpDebug))
};

} // namespace topsix
