/*
 * Asks a web service for the player's country code and region, and decides from such a place
 * whether a consent form is due. GetLocalisationCode starts the request and a routine that polls
 * it; the routine hands the result to the callback, and isGDPRApplied works on that result without
 * asking anything itself. A failure is logged and turns into an empty location, so the callback
 * gets no error to handle.
 */
#include "services/publisher_sdk/LocalisationUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "services/geoip/IpApiJson.h"
#include "services/privacy/VorlaAppPrivacy.h"
#include "services/publisher_sdk/LMCustomGDPRSettings.h"

#include <fmt/format.h>

#include <memory>

namespace topsix::LocalisationUtils {
namespace {

/// Why an answer gives no place; empty for one that does.
std::string Failure(const platform::HttpResult& result) {
    if (!result.completed)
        return result.error;
    if (result.status < 200 || result.status >= 300)
        return fmt::format("the service answered with status {}", result.status);
    return {};
}

} // namespace

void GetLocalisationCode(const Tracked* owner, Callback<const LMLocation&> callback) {
    const LMCustomGDPRSettings& settings = LMCustomGDPRSettings::settings();
    if (settings.localisationUrl.empty()) {
        // Nothing is asked, and the answer still comes in a later frame, as every answer does.
        Routine::Start(owner, [callback, first = true]() mutable {
            // The first step only clears the flag, so the callback cannot come from inside this
            // call, even if the routine takes its first step at once.
            if (std::exchange(first, false))
                return true;
            callback.InvokeOnce(LMLocation{});
            return false;
        });
        return;
    }
    // The request is shared with the routine's lambda, which keeps it alive after this function
    // has returned and lets go of it when the routine goes.
    auto request = std::make_shared<platform::HttpRequest>(PerRun<platform::HttpClient>().Get(
        settings.localisationUrl + settings.localisationKey,
        {.seconds = settings.timeout, .maxBodyBytes = static_cast<std::size_t>(settings.maxAnswerBytes)}));
    Routine::Start(owner, [request, callback]() mutable {
        if (!request->IsDone())
            return true;
        const platform::HttpResult& result = request->Result();
        std::string failure = Failure(result);
        LMLocation location;
        if (failure.empty()) {
            // A good status is not enough: a body without a country leaves the location empty and
            // is logged as a failure too.
            if (const std::optional<IpApiJson> answer = IpApiJson::Read(result.body))
                location = {answer->countryCode, answer->region};
            else
                failure = "the answer names no country";
        }
        // The reason never holds the address, and so never the key.
        if (!failure.empty())
            Log::Warning("An error happened when trying to get country code : {}", failure);
        callback.InvokeOnce(location);
        return false;
    });
}

// Whatever Classify does not put under None counts, so a further privacy type there would ask for
// the form as well.
bool isGDPRApplied(const LMLocation& location) {
    return VorlaAppPrivacy::Classify(location.countryCode, location.region) != PrivacyTypes::None;
}

} // namespace topsix::LocalisationUtils
