#pragma once

#include "framework/core/saves/SaveData.h"
#include "framework/core/version/VersionNumber.h"

namespace topsix {

class AppVersionSave : public SaveData<AppVersionSave> {
public:
    /// The version of the last run, and the first one seen on this device.
    std::string appVersion;
    std::string installVersion;

    std::optional<VersionNumber> GetAppVersion() const { return VersionNumber::Parse(appVersion); }
    std::optional<VersionNumber> GetInstallVersion() const { return VersionNumber::Parse(installVersion); }

    REFLECT(AppVersionSave, SaveData, FIELDS(appVersion, installVersion))
};

} // namespace topsix
