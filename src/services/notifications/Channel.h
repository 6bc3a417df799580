/*
 * Holds what a notification channel is made of, either read from an asset by reflection or set in
 * code through `Create`, and offers it in Android's terms. Android fixes most of a channel's
 * behaviour when the channel is first created on a device, so later changes to importance, lights
 * or vibration need a new `channelId` to reach existing installs.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "services/vendors/notifications/NotificationsSdk.h"

namespace topsix {

/// A channel of notifications, which the player can switch off in the device's settings.
class Channel : public Asset {
public:
    // The numeric order carries no meaning for Android; a new value also needs a case in
    // `GetAndroidImportance`, or it counts as Default.
    enum class ImportanceTypes { Default, High, Low, None };
    enum class LockScreenVisibilityTypes { Public, Private, Secret };
    REFLECT_NESTED_ENUM(ImportanceTypes, Default, High, Low, None)
    REFLECT_NESTED_ENUM(LockScreenVisibilityTypes, Public, Private, Secret)

    std::string channelId = "Default";
    // Android shows the name and the description to the player in its settings.
    std::string channelName = "Default Channel";
    std::string description = "Default Channel";
    ImportanceTypes importance = ImportanceTypes::High;
    // Android honours this only where the player has granted the app access to Do Not Disturb.
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = true;
    bool enableLights = true;
    bool enableVibration = true;
    // Public shows the whole text on a locked screen, Private hides its content, and Secret hides
    // the notification.
    LockScreenVisibilityTypes lockScreenVisibility = LockScreenVisibilityTypes::Public;
    // Milliseconds, off and on in turn, starting with a wait: {0, 200, 100, 200} buzzes twice.
    std::vector<std::int64_t> vibrationPattern;

    static Ref<Channel> Create(std::string channelId, std::string channelName, std::string description,
                               ImportanceTypes importance, bool canBypassDoNotDisturb, bool canShowBadge,
                               bool enableLights, bool enableVibration, LockScreenVisibilityTypes lockScreenVisibility,
                               std::vector<std::int64_t> vibrationPattern);
    /// The channel that a notification without one goes on.
    static Ref<Channel> CreateDefault();

    const std::string& ChannelId() const { return channelId; }
    /// In the device's terms.
    NotificationsSdk::Channel GetAndroidNotificationChannel() const;
    int GetAndroidImportance() const;
    int GetAndroidLockScreenVisibility() const;

    // A new field must be listed here to be read from an asset, and copied in
    // `GetAndroidNotificationChannel` to reach the device.
    REFLECT(Channel, Asset,
            FIELDS(channelId, channelName, description, importance, canBypassDoNotDisturb, canShowBadge, enableLights,
                   enableVibration, lockScreenVisibility, vibrationPattern))
};

} // namespace topsix
