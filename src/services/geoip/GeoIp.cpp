/*
 * Finds the player's place in three stages, each overwriting the last: default names, the cached
 * place, and a lookup over HTTP. `RequestGeoIp` starts the request and polls it in `routine`;
 * `OnAnswer` then leads either to `Take`, which stores the place and tells the listeners, or to
 * `Fail`, which uses the same `routine` to wait before the next try. As both share that one
 * member, at most one request or wait is under way, and a new call replaces it.
 */
#include "services/geoip/GeoIp.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/localization/Localization.h"
#include "framework/localization/elements/ElementString.h"
#include "platform/Log.h"
#include "services/geoip/GeoIpCache.h"
#include "services/geoip/GeoIpSettings.h"
#include "services/geoip/IpApiJson.h"
#include "services/geoip/UsCountyList.h"

#include <algorithm>

namespace topsix {
namespace {

constexpr int longestRetryDelay = 60;

// Kept per run rather than in the singleton, so the static accessors work without an instance of
// `GeoIp`.
struct Latches {
    ActionWhenDone whenSetFetched, whenSet, whenSetOrUpdate;
    Callback<> whenRequestFail;
};

// The default names and the query part are optional: an unset element reads as empty text.
std::string TextOf(const Ref<ElementString>& element) {
    return element ? element->GetCurrent() : std::string();
}

bool IsUnitedStates(const std::string& country) {
    return country == "United States" || country == "United States of America";
}

} // namespace

ActionWhenDone& GeoIp::WhenFetched() {
    return PerRun<Latches>().whenSetFetched;
}

ActionWhenDone& GeoIp::WhenSet() {
    return PerRun<Latches>().whenSet;
}

ActionWhenDone& GeoIp::WhenSetOrUpdate() {
    return PerRun<Latches>().whenSetOrUpdate;
}

Callback<>& GeoIp::WhenRequestFail() {
    return PerRun<Latches>().whenRequestFail;
}

bool GeoIp::IsLookupEnabled() const {
    return settings && settings->IsEnabled();
}

void GeoIp::Initialize() {
    // Settings assigned beforehand win over the file.
    if (!settings)
        settings = Assets::Load<GeoIpSettings>(GeoIpSettings::filename);
    country = TextOf(countryDefault);
    region = TextOf(regionDefault);
    county = TextOf(countyDefault);
    city = TextOf(cityDefault);

    geoIpCache = GeoIpCache::CreateAndLoad(GeoIpCache::recordName);
    // A fresh cache holds -1, so this is true only after a lookup has been saved, in this run or
    // an earlier one.
    if (geoIpCache->cacheAt > 0) {
        geoLocalized = true;
        country = geoIpCache->country;
        countryCode = geoIpCache->countryCode;
        region = geoIpCache->region;
        regionCode = geoIpCache->regionCode;
        county = geoIpCache->county;
        city = geoIpCache->city;
        // Signalled after all the fields are copied, so that listeners read the cached place and
        // not a mix with the defaults.
        WhenSet().Done();
        WhenSetOrUpdate().Done();
    }

    const Handle<Localization> localization = Localization::Instance();
    // Removed before it is added, so that a second `Initialize` does not leave two registrations
    // and two requests for each change.
    localization->RemoveOnLocalChanged({this, &GeoIp::OnLocalChanged});
    localization->AddOnLocalChanged({this, &GeoIp::OnLocalChanged});
}

void GeoIp::OnLocalChanged(int /*localeIndex*/) {
    RequestGeoIp();
}

void GeoIp::RequestGeoIp(int requestCount) {
    Log::Info("[GeoIp] Request GeoIp");
    // Stops the polling or the wait for a retry that an earlier call left behind. A change of
    // locale during a wait thus asks at once, with the count of failures back at 0.
    routine.Stop();
    request = {};
    requesting = false;
    // A lookup that is switched off ends here quietly: no retry is planned and `WhenRequestFail`
    // is not raised.
    if (!IsLookupEnabled())
        return;
    const std::string address = settings->ipApiUrl + settings->ipApiKey + TextOf(geoIpUrl);
    request = PerRun<platform::HttpClient>().Get(
        address, {.seconds = settings->timeout, .maxBodyBytes = static_cast<std::size_t>(settings->maxAnswerBytes)});
    requesting = true;
    // The routine goes on while it returns true. `requestCount` travels with it so that a failure
    // knows how long to wait.
    routine = Routine::Start(this, [this, requestCount] {
        if (!request.IsDone())
            return true;
        // Cleared before the answer is handled, since the listeners called from there may ask
        // `IsRequesting`.
        requesting = false;
        OnAnswer(request.Result(), requestCount);
        return false;
    });
}

// Sorts failures from the outside in: no complete answer, a status outside 200 to 299, then a body
// without a usable place. All three are retried alike.
void GeoIp::OnAnswer(const platform::HttpResult& result, int requestCount) {
    Log::Info("[GeoIp] Answer GeoIp");
    if (!result.completed)
        return Fail(result.error, requestCount);
    if (result.status < 200 || result.status >= 300)
        return Fail(fmt::format("the service answered with status {}", result.status), requestCount);
    const std::optional<IpApiJson> answer = IpApiJson::Read(result.body);
    if (!answer)
        return Fail("the answer names no country", requestCount);
    Take(*answer);
}

void GeoIp::Take(const IpApiJson& answer) {
    country = answer.country;
    countryCode = answer.countryCode;
    region = answer.regionName;
    regionCode = answer.region;
    city = answer.city;
    zip = answer.zip;
    geoLocalized = true;
    if (usCounties && IsUnitedStates(country))
        county = usCountyList ? usCountyList->GetCountyFromZipCode(zip) : std::string();
    if (county.empty())
        county = "County";

    geoIpCache->cacheAt = App().Host().LocalNow();
    geoIpCache->country = country;
    geoIpCache->countryCode = countryCode;
    geoIpCache->region = region;
    geoIpCache->regionCode = regionCode;
    geoIpCache->county = county;
    geoIpCache->city = city;
    // Saved before the listeners run, so that the place is kept whatever they do.
    geoIpCache->Save();

    WhenFetched().Done();
    WhenSet().Done();
    WhenSetOrUpdate().Done();
}

void GeoIp::Fail(const std::string& reason, int requestCount) {
    // Counts 0, 1 and 5 wait 1, 2 and 32 s; count 6 would give 64 and is held at 60. Testing the
    // count first also keeps the shift within the range of `int` however long the failures go on.
    const int delay = requestCount >= 6 ? longestRetryDelay : std::min(longestRetryDelay, 1 << requestCount);
    // The reason never holds the address, and so never the key.
    Log::Warning("[GeoIp] The lookup failed, {}; asking again in {} s", reason, delay);
    const double due = Time::Now() + delay;
    routine = Routine::Start(this, [this, requestCount, due] {
        if (Time::Now() < due)
            return true;
        // Goes through the full request again, so the address is built anew and a lookup switched
        // off meanwhile ends the retries.
        RequestGeoIp(requestCount + 1);
        return false;
    });
    // The next try is set first, so that a listener that throws cannot stop it.
    Guarded([] { WhenRequestFail().Invoke(); });
}

void GeoIp::WaitCallbackMaxTime(float maxWaitTime, const std::function<void(Callback<>)>& operation,
                                Callback<bool> callback) {
    // Shared by the timer and the completion; `InvokeOnce` lets only the first of them answer.
    const auto answer = std::make_shared<Callback<bool>>(std::move(callback));
    // Started before the operation, so that one which completes at once already has a timer to
    // stop.
    const Tween timer = Tween::DelayedCall(this, maxWaitTime, [answer] { answer->InvokeOnce(false); });
    operation(Callback<>(this, [answer, timer] {
        timer.Kill();
        answer->InvokeOnce(true);
    }));
}

void GeoIp::OnDestroy() {
    Singleton::OnDestroy();
    // The routine's steps use this object, so it must not outlive it.
    routine.Stop();
    request = {};
    // At shutdown the localization may already be gone, and then there is nothing to leave.
    if (const Handle<Localization> localization = Localization::Instance())
        localization->RemoveOnLocalChanged({this, &GeoIp::OnLocalChanged});
}

} // namespace topsix
