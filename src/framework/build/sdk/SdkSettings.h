#pragma once

#include "engine/assets/Reflect.h"

#include <string>

/// What each outside SDK is started with. No key is built in. Where a value differs by platform, the function gives
/// that of the running game, and the desktop counts as Android.
namespace topsix {

struct ProjectSettingsAdjust {
    std::string token;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;

    REFLECT(ProjectSettingsAdjust, void, FIELDS(token, eventBuffering, sendInBackground, launchDeferredDeeplink))
};

struct ProjectSettingsAnzu {
    std::string appKeyIos, appKeyAndroid, appKeyDebug;
    bool debugToolActive = false;

    REFLECT(ProjectSettingsAnzu, void, FIELDS(appKeyIos, appKeyAndroid, appKeyDebug, debugToolActive))
};

/// The places of the three advertisement formats at one SDK.
struct AdUnitIds {
    std::string bannerIdIos, interstitialIdIos, rewardedIdIos;
    std::string bannerIdAndroid, interstitialIdAndroid, rewardedIdAndroid;

    const std::string& BannerId() const { return bannerIdAndroid; }
    const std::string& InterstitialId() const { return interstitialIdAndroid; }
    const std::string& RewardedId() const { return rewardedIdAndroid; }

    REFLECT(AdUnitIds, void,
            FIELDS(bannerIdIos, interstitialIdIos, rewardedIdIos, bannerIdAndroid, interstitialIdAndroid,
                   rewardedIdAndroid))
};

struct ProjectSettingsAps : AdUnitIds {
    std::string appIdIos, appIdAndroid;

    const std::string& AppId() const { return appIdAndroid; }

    REFLECT(ProjectSettingsAps, AdUnitIds, FIELDS(appIdIos, appIdAndroid))
};

struct ProjectSettingsAudioMob {
    std::string apiKey;

    REFLECT(ProjectSettingsAudioMob, void, FIELDS(apiKey))
};

struct ProjectSettingsFacebook {
    std::string appName, appId;

    REFLECT(ProjectSettingsFacebook, void, FIELDS(appName, appId))
};

struct ProjectSettingsFirebase {
    bool automaticScreenReporting = false;
    bool uploadSymbols = true;
    std::string firebaseAppId;

    REFLECT(ProjectSettingsFirebase, void, FIELDS(automaticScreenReporting, uploadSymbols, firebaseAppId))
};

struct ProjectSettingsGadsme {
    std::string apiKey;

    REFLECT(ProjectSettingsGadsme, void, FIELDS(apiKey))
};

struct ProjectSettingsGameAnalytics {
    std::string gameKeyIos, secretKeyIos, gameKeyAndroid, secretKeyAndroid;
    bool subscribeToMaxImpression = true;

    REFLECT(ProjectSettingsGameAnalytics, void,
            FIELDS(gameKeyIos, secretKeyIos, gameKeyAndroid, secretKeyAndroid, subscribeToMaxImpression))
};

struct ProjectSettingsMax : AdUnitIds {
    std::string sdkKeyIos, sdkKeyAndroid;

    const std::string& SdkKey() const { return sdkKeyAndroid; }

    REFLECT(ProjectSettingsMax, AdUnitIds, FIELDS(sdkKeyIos, sdkKeyAndroid))
};

struct ProjectSettingsOdeeo {
    std::string apiKeyIos, storeIdIos, apiKeyAndroid, apiKeyDevelopment, storeIdDevelopment;

    const std::string& ApiKey() const { return apiKeyAndroid; }
    /// Only iOS has one.
    std::string StoreId() const { return {}; }

    REFLECT(ProjectSettingsOdeeo, void,
            FIELDS(apiKeyIos, storeIdIos, apiKeyAndroid, apiKeyDevelopment, storeIdDevelopment))
};

} // namespace topsix
