/*
 * Holds one plain struct of start values for each SDK covered, with texts that begin empty and
 * switches that carry their own defaults. FIELDS repeats the members of its struct, so a new
 * member has to be named there too before reflection knows it. Where an accessor picks a
 * platform's value it returns the Android member, and the iOS members are reached only by name.
 */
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
    // There is no accessor here, so the caller chooses between the iOS, Android and debug keys;
    // `debugToolActive` does not switch between them.
    std::string appKeyIos, appKeyAndroid, appKeyDebug;
    bool debugToolActive = false;

    REFLECT(ProjectSettingsAnzu, void, FIELDS(appKeyIos, appKeyAndroid, appKeyDebug, debugToolActive))
};

/// The bidding SDK's application and its slots for the three advertisement formats.
struct ProjectSettingsAps {
    std::string appIdIos, bannerIdIos, interstitialIdIos, rewardedIdIos;
    std::string appIdAndroid, bannerIdAndroid, interstitialIdAndroid, rewardedIdAndroid;

    // The accessors return references into this struct, so a caller must not keep one past the
    // struct's life, and it shows the new text once the field is changed.
    const std::string& AppId() const { return appIdAndroid; }
    const std::string& BannerId() const { return bannerIdAndroid; }
    const std::string& InterstitialId() const { return interstitialIdAndroid; }
    const std::string& RewardedId() const { return rewardedIdAndroid; }

    REFLECT(ProjectSettingsAps, void,
            FIELDS(appIdIos, bannerIdIos, interstitialIdIos, rewardedIdIos, appIdAndroid, bannerIdAndroid,
                   interstitialIdAndroid, rewardedIdAndroid))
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
    // The game key and secret key come in pairs, and since no accessor picks one, a caller has to
    // take both from the same platform.
    std::string gameKeyIos, secretKeyIos, gameKeyAndroid, secretKeyAndroid;
    bool subscribeToMaxImpression = true;

    REFLECT(ProjectSettingsGameAnalytics, void,
            FIELDS(gameKeyIos, secretKeyIos, gameKeyAndroid, secretKeyAndroid, subscribeToMaxImpression))
};

/// The mediation SDK's key and its ad units for the three advertisement formats.
struct ProjectSettingsMax {
    std::string sdkKeyIos, bannerIdIos, interstitialIdIos, rewardedIdIos;
    std::string sdkKeyAndroid, bannerIdAndroid, interstitialIdAndroid, rewardedIdAndroid;

    // All four accessors read the same platform's members, so the key and the ad units they give
    // belong together.
    const std::string& SdkKey() const { return sdkKeyAndroid; }
    const std::string& BannerId() const { return bannerIdAndroid; }
    const std::string& InterstitialId() const { return interstitialIdAndroid; }
    const std::string& RewardedId() const { return rewardedIdAndroid; }

    REFLECT(ProjectSettingsMax, void,
            FIELDS(sdkKeyIos, bannerIdIos, interstitialIdIos, rewardedIdIos, sdkKeyAndroid, bannerIdAndroid,
                   interstitialIdAndroid, rewardedIdAndroid))
};

struct ProjectSettingsOdeeo {
    std::string apiKeyIos, storeIdIos, apiKeyAndroid, apiKeyDevelopment, storeIdDevelopment;

    // The development key and store id are not chosen here; a caller that wants them reads the
    // fields.
    const std::string& ApiKey() const { return apiKeyAndroid; }
    /// Only iOS has one.
    std::string StoreId() const { return {}; }

    REFLECT(ProjectSettingsOdeeo, void,
            FIELDS(apiKeyIos, storeIdIos, apiKeyAndroid, apiKeyDevelopment, storeIdDevelopment))
};

} // namespace topsix
