/*
 * Builds notification channels and translates them into the form that the Android side takes.
 * `Create` fills a new object from its arguments and `CreateDefault` goes through it;
 * `GetAndroidNotificationChannel` copies the plain fields and has the two enums converted to
 * Android's numbers.
 */
#include "services/notifications/Channel.h"

namespace topsix {

Ref<Channel> Channel::Create(std::string channelId, std::string channelName, std::string description,
                             ImportanceTypes importance, bool canBypassDoNotDisturb, bool canShowBadge,
                             bool enableLights, bool enableVibration, LockScreenVisibilityTypes lockScreenVisibility,
                             std::vector<std::int64_t> vibrationPattern) {
    // Each call makes a channel of its own, so changing one does not affect another, even with the
    // same id.
    auto channel = std::make_shared<Channel>();
    channel->channelId = std::move(channelId);
    channel->channelName = std::move(channelName);
    channel->description = std::move(description);
    channel->importance = importance;
    channel->canBypassDoNotDisturb = canBypassDoNotDisturb;
    channel->canShowBadge = canShowBadge;
    channel->enableLights = enableLights;
    channel->enableVibration = enableVibration;
    channel->lockScreenVisibility = lockScreenVisibility;
    channel->vibrationPattern = std::move(vibrationPattern);
    return channel;
}

Ref<Channel> Channel::CreateDefault() {
    // Repeats the field defaults in the class, so a change to either belongs in both.
    return Create("Default", "Default Channel", "Default Channel", ImportanceTypes::High, false, true, true, true,
                  LockScreenVisibilityTypes::Public, {});
}

NotificationsSdk::Channel Channel::GetAndroidNotificationChannel() const {
    return {
        .id = channelId,
        .name = channelName,
        .description = description,
        .importance = GetAndroidImportance(),
        .canBypassDoNotDisturb = canBypassDoNotDisturb,
        .canShowBadge = canShowBadge,
        .enableLights = enableLights,
        .enableVibration = enableVibration,
        .vibrationPattern = vibrationPattern,
        .lockScreenVisibility = GetAndroidLockScreenVisibility(),
    };
}

// Android's scale differs from the order of the enum: Default is 3, between Low and High, while a
// plain cast would make it 0, which means None.
int Channel::GetAndroidImportance() const {
    switch (importance) {
    case ImportanceTypes::High: return 4;
    case ImportanceTypes::Low: return 2;
    case ImportanceTypes::None: return 0;
    default: return 3;
    }
}

// A cast would be wrong here as well: Public is 0 in the enum, but 0 is Private to Android. Public
// takes the default branch and gives 1.
int Channel::GetAndroidLockScreenVisibility() const {
    switch (lockScreenVisibility) {
    case LockScreenVisibilityTypes::Private: return 0;
    case LockScreenVisibilityTypes::Secret: return -1;
    default: return 1;
    }
}

} // namespace topsix
