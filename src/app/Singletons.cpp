/*
 * Takes a run from listed types to the point where a scene can load. Seams come first, then the
 * data assets, then the singletons that are created in code, which may therefore use both. Nothing
 * is caught here, so a failure leaves the later steps undone and reaches the caller.
 */
#include "app/Singletons.h"

#include "app/Seams.h"
#include "app/Version.h"
#include "framework/build/ProjectSettings.h"
#include "framework/core/device/Device.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/time/SmartTime.h"
#include "framework/core/version/AppVersion.h"
#include "framework/localization/Localization.h"
#include "framework/ui/safe_area/SafeAreaManager.h"
#include "match/game/RandomManager.h"
#include "match/game/Settings.h"
#include "match/legacy/PlayerData.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/analytics/AdjustEventTokens.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/notifications/VorlaNotificationManager.h"
#include "services/privacy/VorlaAppPrivacy.h"
#include "services/remote_config/VorlaRemoteConfig.h"
#include "services/review/InAppRewiewManager.h"
#include "services/sdk/VorlaSdk.h"

namespace topsix {
namespace {

/// One `T::LoadInstance()` for each `SingletonAsset`.
void LoadAssetSingletons() {
    PlayerData::LoadInstance();
    Localization::LoadInstance();
    Settings::LoadInstance();
    ProjectSettings::LoadInstance();
    AdjustEventTokens::LoadInstance();
}

/// The order counts: each may use those above it, and gets its frame calls after them.
void CreateSingletons() {
    SmartTime::CreateInstance();
    InAppRewiewManager::CreateInstance();
    RandomManager::CreateInstance();
    SafeAreaManager::CreateInstance();
    VorlaSdk::CreateInstance();
    VorlaRemoteConfig::CreateInstance();
    VorlaNotificationManager::CreateInstance();
    VorlaAppPrivacy::CreateInstance();
    VorlaAnalytics::CreateInstance();
    // `Version` reads the project settings, so this step can throw `DataError` after the
    // singletons above have been made.
    AppVersion::CreateInstance(Version());
    Device::CreateInstance();
    UpdateEvent::CreateInstance();
    VorlaAdvertisement::CreateInstance();
}

} // namespace

void OnBeforeSceneLoad() {
    // The seams look up singletons only when called, so they can be filled before those exist.
    // Filled first, they are ready for a singleton that uses one while it is being made.
    FillSeams();
    LoadAssetSingletons();
    CreateSingletons();
}

} // namespace topsix
