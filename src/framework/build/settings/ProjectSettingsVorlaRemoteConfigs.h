#pragma once

#include "framework/build/settings/RemoteConfigDefinition.h"

namespace topsix {

struct ProjectSettingsVorlaRemoteConfigs {
    static constexpr const char* remoteConfigListNamespace = "VorlaTools.VorlaRemoteConfigs";
    static constexpr const char* remoteConfigListClass = "RemoteConfigList";
    static std::string remoteConfigListClassFullName() {
        return std::string(remoteConfigListNamespace) + '.' + remoteConfigListClass;
    }

    bool initializeAtStart = true;
    /// In days.
    int cacheExpireAfter = 30;
    /// Seconds before a key takes its debug value.
    float debugDelay = 0;
    bool debugEditor = true;
    bool debugDevelopmentBuild = true;
    bool debugReleaseBuild = false;
    std::vector<RemoteConfigDefinition> remoteConfigDefinitions;
    std::string remoteConfigListPath;

    /// A key takes its debug value only when this and its own switch are both on.
    bool DebugEnabled() const { return debugReleaseBuild; }

    void Check(const Checker& check) const {
        check.NotNegative(cacheExpireAfter);
        check.NotNegative(debugDelay);
    }

    REFLECT(ProjectSettingsVorlaRemoteConfigs, void,
            FIELDS(initializeAtStart, cacheExpireAfter, debugDelay, debugEditor, debugDevelopmentBuild,
                   debugReleaseBuild, remoteConfigDefinitions, remoteConfigListPath))
};

} // namespace topsix
