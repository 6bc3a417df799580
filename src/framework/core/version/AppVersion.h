#pragma once

#include "framework/core/events/ActionWhenDone.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "framework/core/version/AppVersionSave.h"

namespace topsix {

/// Tells a fresh install from an update.
class AppVersion : public SingletonAutoInitialize<AppVersion> {
public:
    /// Makes the instance and brings the record up to date with the version that is running.
    static void CreateInstance(const std::string& currentVersion);
    /// Done once the record is up to date. It can be subscribed to before the instance exists.
    static ActionWhenDone& WhenInitialized();

    const AppVersionSave& GetAppVersionSave() const { return *appVersionSave; }
    /// Whether the last run was of another version; also true on a first run, which has no version to come from.
    bool HasBeenUpdated() const { return hasBeenUpdated; }
    const std::string& HasBeenUpdatedFrom() const { return hasBeenUpdatedFrom; }

private:
    void UpdateRecord(const std::string& currentVersion);
    bool TakeOverPreference();

    Ref<AppVersionSave> appVersionSave;
    bool hasBeenUpdated = false;
    std::string hasBeenUpdatedFrom;

    REFLECT(AppVersion, SingletonAutoInitialize)
};

} // namespace topsix
