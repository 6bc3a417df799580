/*
 * Runs the part of initialization that the modules share, and writes their logs.
 * StartInitialization notes the time and tells the listeners; the module then does its own work
 * and ends with InitializationComplete, which reports the outcome with the time since that start.
 * Both report through ModuleCallbacks(), so a module that overrides it is heard on its own set.
 */
#include "services/publisher_sdk/LMModuleTemplate.h"

#include "engine/core/Time.h"
#include "framework/core/utils/Guid.h"
#include "platform/Log.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMMainSettings.h"

#include <fmt/format.h>

namespace topsix {
std::string_view LMModuleTemplate::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void LMModuleTemplate::StartInitialization() {
    // Noted before the listeners run, since one of them may complete the module within the call.
    initializationStartAt = Time::UnscaledNow();
    Log("InitialisationStart");
    ModuleCallbacks().Initialization.Invoke();
}

void LMModuleTemplate::InitializationComplete(bool success) {
    // The flag is set before the listeners are told, so a listener that completes the module again
    // lands here instead of raising the event twice.
    if (std::exchange(completed, true)) {
        LogError("End of initialization has already been triggered !");
        return;
    }
    const double elapsed = Time::UnscaledNow() - initializationStartAt;
    Log(fmt::format("...initialization {} after {} secs !", success ? "succeeded" : "failed", elapsed));
    ModuleCallbacks().OnInitialized.Raise(success);
    LMAnalytics::NewDesignEvent(LMAnalytics::CreateEventId({"InitialisationComplete", moduleName, NewGuid()}),
                                {{"version", LMMainSettings::sdkVersion},
                                 {"success", success ? "True" : "False"},
                                 {"initTime", fmt::format("{}", elapsed)}});
}

void LMModuleTemplate::Log(std::string_view message) const {
    // With logs off, a message still passes if it contains one of these two words, spelled exactly
    // so.
    if (LogsEnabled() || message.find("InitialisationStart") != std::string_view::npos ||
        message.find("InitialisationComplete") != std::string_view::npos)
        topsix::Log::Write(topsix::Log::Level::Info, Text(message));
}

void LMModuleTemplate::LogWarning(std::string_view message) const {
    if (LogsEnabled())
        topsix::Log::Write(topsix::Log::Level::Warning, Text(message));
}

void LMModuleTemplate::LogError(std::string_view message) const {
    topsix::Log::Write(topsix::Log::Level::Error, Text(message));
}

// The module name "Remote Config" and the message "done" give "[LM Remote Config] done".
std::string LMModuleTemplate::Text(std::string_view message) const {
    return fmt::format("[LM {}] {}", Trim(moduleName), message);
}

} // namespace topsix
