/*
 * Writes app activations as JSON lines, once Init has completed and automatic logging is on.
 * ActivateApp either writes at once or leaves the time in pendingActivation, which
 * SetAutoLogAppEventsEnabled later flushes through the same Write.
 */
#include "services/vendors/facebook/LocalFacebook.h"

#include "engine/core/Application.h"
#include "services/vendors/local/MainThreadQueue.h"

#include <nlohmann/json.hpp>

namespace topsix {

FacebookSdk& FacebookSdk::Get() {
    return PerRun<LocalFacebook>();
}

LocalFacebook::LocalFacebook() : events(App().Host().DataFiles(), eventsFile) {}

void LocalFacebook::Init(const std::string& givenAppId, const std::string& givenLocale, Callback<> done) {
    appId = givenAppId;
    locale = givenLocale;
    PerRun<MainThreadQueue>().GetInbox()->Post([this, done = std::move(done)] {
        initialized = true;
        done.Invoke();
    });
}

void LocalFacebook::ActivateApp() {
    if (!initialized)
        return;
    // Only one activation can wait: a later one made while logging is off overwrites the earlier
    // time.
    if (autoLog)
        Write(App().Host().UtcNow());
    else
        pendingActivation = App().Host().UtcNow();
}

void LocalFacebook::SetAutoLogAppEventsEnabled(bool enabled) {
    autoLog = enabled;
    // The exchange empties the slot, so switching off and on again does not write the activation
    // twice. An activation at tick 500 enabled at tick 900 is written with 500, but with the
    // locale and tracking choices of tick 900.
    if (autoLog && pendingActivation)
        Write(*std::exchange(pendingActivation, std::nullopt));
}

void LocalFacebook::Write(platform::Ticks activatedAt) {
    const bool limited = !dataProcessing.options.empty();
    events.Write(nlohmann::ordered_json{
        {"kind", "activateApp"},
        {"at", activatedAt},
        {"locale", locale},
        {"advertiserTracking", advertiserTracking},
        {"limitedDataUse",
         limited}}.dump());
}

} // namespace topsix
