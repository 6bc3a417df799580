/*
 * Holds the sections as public members, which `ScriptingSymbols` reads directly to decide what a
 * build defines. A new section needs both a member and an entry in the reflected fields.
 */
#pragma once

#include "framework/build/settings/ProjectSettingsVorlaAdvertisement.h"
#include "framework/build/settings/ProjectSettingsVorlaAnalytics.h"
#include "framework/build/settings/ProjectSettingsVorlaAppPrivacy.h"
#include "framework/build/settings/ProjectSettingsVorlaBuild.h"
#include "framework/build/settings/ProjectSettingsVorlaNotification.h"
#include "framework/build/settings/ProjectSettingsVorlaRemoteConfigs.h"
#include "framework/build/settings/ProjectSettingsVorlaSdk.h"
#include "framework/core/singletons/SingletonAsset.h"

namespace topsix {

/// The framework's configuration, with one section for each service. It is loaded before any singleton is made.
class ProjectSettings : public SingletonAsset<ProjectSettings> {
public:
    static constexpr const char* filename = "settings/ProjectSettings";

    ProjectSettingsVorlaAdvertisement vorlaAdvertisement;
    // Its two back-end switches are independent, so a build may define the symbols of both.
    ProjectSettingsVorlaAnalytics vorlaAnalytics;
    ProjectSettingsVorlaAppPrivacy vorlaAppPrivacy;
    // The build type in here becomes a single symbol, such as `VorlaBuildNoAds` for `NoAds`.
    ProjectSettingsVorlaBuild vorlaBuild;
    ProjectSettingsVorlaNotification vorlaNotification;
    ProjectSettingsVorlaRemoteConfigs vorlaRemoteConfigs;
    // An SDK adds its symbol only when it is both wanted and integrated.
    ProjectSettingsVorlaSdk vorlaSdk;

    REFLECT(ProjectSettings, SingletonAsset,
            FIELDS(vorlaAdvertisement, vorlaAnalytics, vorlaAppPrivacy, vorlaBuild, vorlaNotification,
                   vorlaRemoteConfigs, vorlaSdk))
};

} // namespace topsix
