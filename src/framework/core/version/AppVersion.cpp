/*
 * Compares the running version with the recorded one, notes the first version as the install
 * version, and saves the record when something in it changed. `CreateInstance` signals
 * `WhenInitialized` last, so that its subscribers find the record up to date.
 */
#include "framework/core/version/AppVersion.h"

#include "engine/core/RunPreferences.h"

namespace topsix {

void AppVersion::CreateInstance(const std::string& currentVersion) {
    SingletonAutoInitialize::CreateInstance();
    Instance()->UpdateRecord(currentVersion);
    WhenInitialized().Done();
}

ActionWhenDone& AppVersion::WhenInitialized() {
    struct Initialized : ActionWhenDone {};
    return PerRun<Initialized>();
}

void AppVersion::UpdateRecord(const std::string& currentVersion) {
    appVersionSave = AppVersionSave::CreateAndLoad("DefaultAppVersionSave");
    // Comes before the comparisons, so that a version from the preferences counts as the last
    // run's: with 1.0 there and 1.2 running, the install version is 1.0 and the update is from
    // 1.0.
    bool changed = TakeOverPreference();
    if (appVersionSave->installVersion.empty()) {
        appVersionSave->installVersion = currentVersion;
        changed = true;
    }
    hasBeenUpdated = appVersionSave->appVersion != currentVersion;
    if (hasBeenUpdated)
        hasBeenUpdatedFrom = std::exchange(appVersionSave->appVersion, currentVersion);
    if (changed || hasBeenUpdated)
        appVersionSave->Save();
}

// Older builds kept their version in the preferences.
bool AppVersion::TakeOverPreference() {
    constexpr const char* key = "AppVersion";
    const std::string version = RunPreferences().GetString(key);
    if (version.empty())
        return false;
    appVersionSave->appVersion = appVersionSave->installVersion = version;
    // Deleted so that the next run does not overwrite the record with it again.
    RunPreferences().Delete(key);
    RunPreferences().Save();
    return true;
}

} // namespace topsix
