/*
 * Works out from the project settings which symbols a build defines. A constant table declares the
 * symbols; its automatic entries go straight into the result, while `Switched` decides on the
 * others from the settings, without looking at the table. Only the spelling of the names ties the
 * two together, so a new switched symbol needs its place in both.
 */
#include "framework/build/ScriptingSymbols.h"

#include "framework/build/ProjectSettings.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <array>
#include <iterator>

namespace topsix {
namespace {

// An entry marked false is only declared by being here, not defined. A carrier may have several
// entries, as `SdkFirebase` does.
constexpr std::array declared = {
    ScriptingSymbol{"VorlaCore", "VorlaCore", true},
    ScriptingSymbol{"VorlaUi", "VorlaUi", true},
    ScriptingSymbol{"VorlaTouch", "VorlaTouch", true},
    ScriptingSymbol{"VorlaLevel", "VorlaLevel", true},
    ScriptingSymbol{"VorlaCamera", "VorlaCamera", true},
    ScriptingSymbol{"VorlaAdvertisement", "VorlaAdvertisement", true},
    ScriptingSymbol{"VorlaAnalytics", "VorlaAnalytics", true},
    ScriptingSymbol{"VorlaAppPrivacy", "VorlaAppPrivacy", true},
    ScriptingSymbol{"VorlaNotificationManager", "VorlaNotificationManager", true},
    ScriptingSymbol{"VorlaRemoteConfig", "VorlaRemoteConfig", true},
    ScriptingSymbol{"VorlaSdk", "VorlaSdk", true},
    ScriptingSymbol{"SdkAdjust", "VorlaSdkAdjust", false},
    ScriptingSymbol{"SdkAnzu", "VorlaSdkAnzu", false},
    ScriptingSymbol{"SdkAps", "VorlaSdkAps", false},
    ScriptingSymbol{"SdkAudioMob", "VorlaSdkAudioMob", false},
    ScriptingSymbol{"SdkExternalDependencyManager", "VorlaSdkExternalDependencyManager", false},
    ScriptingSymbol{"SdkFacebook", "VorlaSdkFacebook", false},
    ScriptingSymbol{"SdkFirebase", "VorlaSdkFirebase", false},
    ScriptingSymbol{"SdkFirebase", "VorlaSdkFirebaseRemoteConfig", false},
    ScriptingSymbol{"SdkFirebase", "VorlaSdkFirebaseCrashlytics", false},
    ScriptingSymbol{"SdkLumaro", "VorlaSdkLumaro", false},
    ScriptingSymbol{"SdkGadsme", "VorlaSdkGadsme", false},
    ScriptingSymbol{"SdkGameAnalytics", "VorlaSdkGameAnalytics", false},
    ScriptingSymbol{"SdkMax", "VorlaSdkMax", false},
    ScriptingSymbol{"SdkOdeeo", "VorlaSdkOdeeo", false},
    ScriptingSymbol{"SdkTenjin", "VorlaSdkTenjin", false},
    ScriptingSymbol{"ProjectSettingsVorlaAnalytics", "VorlaAnalyticsBackendGameAnalytics", false},
    ScriptingSymbol{"ProjectSettingsVorlaAnalytics", "VorlaAnalyticsBackendFirebase", false},
    ScriptingSymbol{"ProjectSettingsVorlaBuild", "VorlaBuild", true},
    ScriptingSymbol{"ProjectSettingsVorlaBuild", "VorlaBuildDevelopment", false},
    ScriptingSymbol{"ProjectSettingsVorlaBuild", "VorlaBuildRelease", false},
    ScriptingSymbol{"ProjectSettingsVorlaBuild", "VorlaBuildNoAds", false},
};

/// The switched symbols whose switch is on.
std::vector<std::string> Switched(const ProjectSettings& settings) {
    std::vector<std::string> on;
    if (settings.vorlaAnalytics.gameAnalytics)
        on.emplace_back("VorlaAnalyticsBackendGameAnalytics");
    if (settings.vorlaAnalytics.firebase)
        on.emplace_back("VorlaAnalyticsBackendFirebase");
    // A value that is no enumerator gives the null passed as the default, and then no symbol is
    // added. The name comes from the enumerator itself, so renaming `Release` would change
    // `VorlaBuildRelease` too.
    if (const char* buildType = boost::describe::enum_to_string(settings.vorlaBuild.buildType, nullptr))
        on.push_back(std::string("VorlaBuild") + buildType);
    const ProjectSettingsVorlaSdk& sdk = settings.vorlaSdk;
    // Visits the section's own public members in the order they are described, so an integration
    // takes part without being named here. Inherited members are not visited.
    boost::mp11::mp_for_each<boost::describe::describe_members<ProjectSettingsVorlaSdk, boost::describe::mod_public>>(
        [&](auto member) {
            const auto& field = sdk.*member.pointer;
            // Has to be decided at compile time, as members of other types need not have the
            // fields that are read below.
            if constexpr (std::is_base_of_v<SdkIntegration, std::remove_cvref_t<decltype(field)>>)
                if (field.vorlaSdkIntegration && field.integrated)
                    on.push_back(field.scriptingSymbol);
        });
    return on;
}

} // namespace

// The span refers to a table that lives as long as the program, so it may be kept.
std::span<const ScriptingSymbol> DeclaredScriptingSymbols() {
    return declared;
}

std::vector<std::string> ScriptingSymbols(const ProjectSettings& settings) {
    std::vector<std::string> symbols;
    for (const ScriptingSymbol& each : declared)
        if (each.automatic)
            symbols.emplace_back(each.define);
    // With the `Release` type and the other switches off, the result is the twelve automatic
    // symbols and then `VorlaBuildRelease`.
    std::ranges::move(Switched(settings), std::back_inserter(symbols));
    return symbols;
}

} // namespace topsix
