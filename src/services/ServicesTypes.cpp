/*
 * Hands the service classes to `AddTypes` in groups by area: SDK and remote config,
 * advertisements, analytics, publisher SDK, privacy, location, notifications and review. The
 * advertisement classes have a list of their own, which this one pulls in through
 * `AddAdvertisementTypes`. A caller therefore needs just the one call to cover both lists.
 */
#include "services/ServicesTypes.h"

#include "engine/assets/Describe.h"
#include "framework/localization/elements/ElementString.h"
#include "services/ads/AdsEvent.h"
#include "services/ads/AdvertisementTypes.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/AdjustEventTokens.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/geoip/GeoIp.h"
#include "services/geoip/GeoIpCache.h"
#include "services/geoip/GeoIpSettings.h"
#include "services/geoip/UsCountyList.h"
#include "services/notifications/Channel.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/VorlaNotificationManager.h"
#include "services/privacy/AttPrePopup.h"
#include "services/privacy/GdprCustom.h"
#include "services/privacy/GdprPopup.h"
#include "services/privacy/GdprPopupAreYouSure.h"
#include "services/privacy/GdprPopupWithSettings.h"
#include "services/privacy/MenuPrivacySettings.h"
#include "services/privacy/VorlaAppPrivacy.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/publisher_sdk/LMCustomGDPR.h"
#include "services/publisher_sdk/LMCustomGDPRSettings.h"
#include "services/publisher_sdk/LMCustomPrePopup.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMGameAnalytics.h"
#include "services/publisher_sdk/LMMMPManager.h"
#include "services/publisher_sdk/LMMain.h"
#include "services/publisher_sdk/LMMainSettings.h"
#include "services/publisher_sdk/LMMediationManager.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"
#include "services/publisher_sdk/LMRemoteConfigSettings.h"
#include "services/publisher_sdk/LMVKRemoteConfig.h"
#include "services/remote_config/VorlaRemoteConfig.h"
#include "services/review/InAppRewiewManager.h"
#include "services/sdk/VorlaSdk.h"

namespace topsix {

// Each class is named explicitly, and nothing here collects them by itself: a new service class
// has to be written into one of the groups, and its header included above. No class stands in both
// this list and the advertisement one.
void AddServicesTypes() {
    AddTypes<VorlaSdk, VorlaRemoteConfig, VorlaRemoteConfigCache>();
    // Runs as the second step, before the analytics and publisher groups.
    AddAdvertisementTypes();
    AddTypes<VorlaAnalytics, VorlaAnalyticsSave, AdjustEventHelper, AdjustEventSave, AdjustEventTokens>();
    AddTypes<LMMainSettings, LMAnalyticsManager, LMRemoteConfigManager, LMMediationManager, LMGDPRManager>();
    AddTypes<LMMMPManager, LMFirebase, LMAdjust, LMAnzu>();
    // `AdsEvent` is listed here, not in `AddAdvertisementTypes`, although its source lies with the
    // advertisements. Likewise `LMAnzu` is in the group above while `LMAnzuSettings` is in the
    // advertisement list, so look through both before adding or moving a class.
    AddTypes<AdsEvent, LMMain, LMVKRemoteConfig, LMVKRemoteConfigSettings, LMAdjustSettings, LMGameAnalytics,
             LMGameAnalyticsSettings, LMRemoteConfigSettings>();
    AddTypes<VorlaAppPrivacy, VorlaAppPrivacySave, LMCustomGDPR, LMCustomGDPRSettings, LMCustomPrePopup,
             LMCustomPrePopupSettings>();
    AddTypes<GdprCustom, GdprPopupAreYouSure, MenuPrivacySettings, GdprPopup, GdprPopupWithSettings, AttPrePopup>();
    AddTypes<GeoIp, GeoIpCache, GeoIpSettings, UsCountyList, UsCountyZipCode>();
    AddTypes<VorlaNotificationManager, Channel, NotificationManager, Notification, InAppRewiewManager>();
}

} // namespace topsix
