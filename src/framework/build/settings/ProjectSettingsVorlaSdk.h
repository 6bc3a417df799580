/*
 * Joins the integration records and the start values of the SDKs in one struct that reflection can
 * read as a whole. The constructor sets names, orders, packages and tests, while reflection covers
 * just the two flags `integrated` and `vorlaSdkIntegration` of a record.
 */
#pragma once

#include "framework/build/sdk/SdkIntegration.h"
#include "framework/build/sdk/SdkSettings.h"

namespace topsix {

/// For each outside SDK, how it joins the project and what it is started with.
struct ProjectSettingsVorlaSdk {
    /// Fills in the integration records.
    ProjectSettingsVorlaSdk();

    SdkIntegrationManual adjustSdkIntegration;
    ProjectSettingsAdjust adjust;
    SdkIntegrationManual anzuSdkIntegration;
    ProjectSettingsAnzu anzu;
    SdkIntegrationManual ApsSdkIntegration;
    ProjectSettingsAps aps;
    SdkIntegrationManual audioMobSdkIntegration;
    ProjectSettingsAudioMob audioMob;
    // It has no start values, so no settings struct follows.
    SdkIntegrationPackageOriginal externalDependencyManagerSdkIntegration;
    SdkIntegrationPackageOriginal facebookSdkIntegration;
    ProjectSettingsFacebook facebook;
    SdkIntegrationPackageOriginal firebaseSdkIntegration;
    SdkIntegrationPackageOriginal firebaseRemoteConfigSdkIntegration;
    SdkIntegrationManual firebaseCrashlyticsSdkIntegration;
    // One set of values serves the three Firebase records above.
    ProjectSettingsFirebase firebase;
    SdkIntegrationManual lumaroSdkIntegration;
    SdkIntegrationManual gadsmeSdkIntegration;
    ProjectSettingsGadsme gadsme;
    SdkIntegrationPackageOriginal gameAnalyticsSdkIntegration;
    ProjectSettingsGameAnalytics gameAnalytics;
    SdkIntegrationManual maxSdkIntegration;
    ProjectSettingsMax max;
    SdkIntegrationManual odeeoSdkIntegration;
    ProjectSettingsOdeeo odeeo;
    SdkIntegrationPackageOriginal tenjinSdkIntegration;

    // Reflection is given the member names as they are spelled, including the capital in
    // `ApsSdkIntegration`, so renaming a member here changes its reflected name too.
    REFLECT(ProjectSettingsVorlaSdk, void,
            FIELDS(adjustSdkIntegration, adjust, anzuSdkIntegration, anzu, ApsSdkIntegration, aps,
                   audioMobSdkIntegration, audioMob, externalDependencyManagerSdkIntegration, facebookSdkIntegration,
                   facebook, firebaseSdkIntegration, firebaseRemoteConfigSdkIntegration,
                   firebaseCrashlyticsSdkIntegration, firebase, lumaroSdkIntegration, gadsmeSdkIntegration, gadsme,
                   gameAnalyticsSdkIntegration, gameAnalytics, maxSdkIntegration, max, odeeoSdkIntegration, odeeo,
                   tenjinSdkIntegration))
};

} // namespace topsix
