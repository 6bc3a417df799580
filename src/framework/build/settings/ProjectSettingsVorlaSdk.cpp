/*
 * Fills the table of outside SDKs with their names, scripting symbols, ways of being added and
 * presence tests. Three small helpers turn a class, namespace or folder name into a test that runs
 * later, when a record is refreshed or asked whether work is needed. Nothing is looked up while
 * the records are built.
 */
#include "framework/build/settings/ProjectSettingsVorlaSdk.h"

#include "framework/build/sdk/SdkPresence.h"

namespace topsix {
namespace {

// The dependency manager gets this lower order, the other packages the higher one; manual records
// have -1.
constexpr int dependencyOrder = 100;
constexpr int packageOrder = 1000;

// The lambda keeps only the pointer, so the text must live as long as the record does; the string
// literals passed below do.
SdkIntegration::PresenceTest Class(const char* name) {
    return [name] { return SdkPresence::ClassExist(name); };
}

SdkIntegration::PresenceTest Namespace(const char* name) {
    return [name] { return SdkPresence::NamespaceExist(name); };
}

// FolderExist returns false in a running game, so a record tested by folder reads as absent there,
// even when it is managed.
SdkIntegration::PresenceTest Folder(const char* path) {
    return [path] { return SdkPresence::FolderExist(path); };
}

} // namespace

// The test need not match the SDK's name: Odeeo is looked for as the folder PlayOn. The remote
// config package has an empty delete list, so its record names no folder to remove.
ProjectSettingsVorlaSdk::ProjectSettingsVorlaSdk()
    : adjustSdkIntegration("Adjust", "VorlaSdkAdjust", Class("Adjust")),
      anzuSdkIntegration("Anzu", "VorlaSdkAnzu", Folder("Anzu")),
      ApsSdkIntegration("Amazon Publisher Service", "VorlaSdkAps", Folder("Amazon")),
      audioMobSdkIntegration("AudioMob", "VorlaSdkAudioMob", Class("AudioMobPlugin")),
      externalDependencyManagerSdkIntegration("External Dependency Manager", "VorlaSdkExternalDependencyManager",
                                              dependencyOrder, "packages/external-dependency-manager-1.2.169.zip",
                                              {"ExternalDependencyManager", "PlayServicesResolver"},
                                              Folder("ExternalDependencyManager")),
      facebookSdkIntegration("Facebook", "VorlaSdkFacebook", packageOrder, "packages/facebook-11.0.0.zip",
                             {"FacebookSDK"}, Namespace("Facebook")),
      firebaseSdkIntegration("Firebase", "VorlaSdkFirebase", packageOrder, "packages/firebase-analytics-8.8.0.zip",
                             {"Firebase", "Plugins/iOS/Firebase", "Editor Default Resources/Firebase"},
                             Namespace("Firebase")),
      firebaseRemoteConfigSdkIntegration("Firebase Remote Config", "VorlaSdkFirebaseRemoteConfig", packageOrder,
                                         "packages/firebase-remote-config-8.8.0.zip", {},
                                         Namespace("Firebase.RemoteConfig")),
      firebaseCrashlyticsSdkIntegration("Firebase Crashlytics", "VorlaSdkFirebaseCrashlytics",
                                        Namespace("Firebase.Crashlytics")),
      lumaroSdkIntegration("Lumaro", "VorlaSdkLumaro", Folder("Lumaro")),
      gadsmeSdkIntegration("Gadsme", "VorlaSdkGadsme", Class("GadsmeSDK")),
      gameAnalyticsSdkIntegration("GameAnalytics", "VorlaSdkGameAnalytics", packageOrder,
                                  "packages/game-analytics-7.3.23.zip", {"GameAnalytics", "Resources/GameAnalytics"},
                                  Namespace("GameAnalyticsSDK")),
      maxSdkIntegration("Max", "VorlaSdkMax", Class("MaxSdk")),
      odeeoSdkIntegration("Odeeo", "VorlaSdkOdeeo", Folder("PlayOn")),
      tenjinSdkIntegration("Tenjin", "VorlaSdkTenjin", packageOrder, "packages/tenjin-1.12.10.zip", {"Tenjin"},
                           Folder("Tenjin")) {}

} // namespace topsix
