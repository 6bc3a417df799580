/*
 * Starts the device's notifications, waits briefly, then raises a flag and lets the queued
 * callbacks run. Scheduling joins that same queue, so a notification does not reach the device
 * before the start is over. On its way out, each one frees its id and has its channel registered,
 * at most one channel for each channel id.
 */
#include "services/notifications/VorlaNotificationManager.h"

#include "engine/tween/Tween.h"
#include "framework/build/ProjectSettings.h"
#include "framework/core/tasks/TaskSequence.h"
#include "services/notifications/Channel.h"
#include "services/notifications/VorlaNotification.h"
#include "services/vendors/notifications/NotificationsSdk.h"

#include <algorithm>

namespace topsix {
namespace {

// Unscaled seconds.
constexpr float authorizationDelay = 0.1f;
// The upper bound of the wait. The delayed call normally ends it after 0.1 seconds; past this
// bound the start goes on whether or not the flag was raised.
constexpr float longestAuthorizationWait = 2;

ProjectSettingsVorlaNotification Settings() {
    // With no settings to be had, the default values of the notification settings apply.
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    return settings ? settings->vorlaNotification : ProjectSettingsVorlaNotification();
}

} // namespace

void VorlaNotificationManager::OnFirstFrame() {
    if (Settings().initializeAtStart)
        Initialize();
}

void VorlaNotificationManager::Initialize(const Callback<>& callback) {
    NotificationsSdk::Get().Initialize();
    // The device asks the player nothing here; the wait stands for the question that another one would ask.
    const auto authorized = std::make_shared<bool>(false);
    // The delayed call and the wait both run after this function has returned, so they share
    // ownership of the flag.
    Tween::DelayedCall(this, authorizationDelay, [authorized] { *authorized = true; });
    TaskSequence(this)
        .AddWaitConditionMaxTime(longestAuthorizationWait, [authorized] { return *authorized; })
        .AddTask([this, callback] {
            // Raised before any callback runs, so that one which calls WhenInitialized or Schedule
            // is served at once instead of being queued again.
            isInitialized = true;
            const ProjectSettingsVorlaNotification settings = Settings();
            if (settings.hideDisplayedNotificationAtInit)
                HideDisplayedNotifications();
            if (settings.hideBadgeAtInit)
                HideNotificationsBadge();
            // The queue goes first, so notifications asked for early are handed over before the
            // caller's own callback runs.
            whenInitialized.InvokeOnce();
            callback.Invoke();
        })
        .Start();
}

void VorlaNotificationManager::WhenInitialized(const Callback<>& callback) {
    if (isInitialized)
        callback.Invoke();
    else
        whenInitialized.Add(callback);
}

Ref<Channel> VorlaNotificationManager::RegisterChannel(const Ref<Channel>& channel) {
    const auto known = std::ranges::find(registeredNotificationChannels, channel->ChannelId(), &Channel::ChannelId);
    if (known != registeredNotificationChannels.end())
        return *known;
    registeredNotificationChannels.push_back(channel);
    NotificationsSdk::Get().RegisterChannel(channel->GetAndroidNotificationChannel());
    return channel;
}

void VorlaNotificationManager::CancelAllNotifications() {
    NotificationsSdk::Get().CancelAllScheduled();
}

void VorlaNotificationManager::HideDisplayedNotifications() {
    NotificationsSdk::Get().CancelAllDisplayed();
}

void VorlaNotificationManager::Schedule(const VorlaNotification& notification) {
    // The callback holds a copy, because the caller's notification may be gone by the time the
    // start is over.
    WhenInitialized({this, [this, notification] { ScheduleNow(notification); }});
}

void VorlaNotificationManager::ScheduleNow(const VorlaNotification& notification) {
    NotificationsSdk& device = NotificationsSdk::Get();
    device.Cancel(notification.notificationId);
    // The channel that comes back may be an earlier object with the same id, so the id for sending
    // is read from it.
    const Ref<Channel> channel =
        RegisterChannel(notification.channel ? notification.channel : Channel::CreateDefault());
    // Counted from the handing over: a 60-second notification that waited one second for the start
    // fires 61 seconds after it was asked for.
    const platform::Ticks fireTime =
        App().Host().LocalNow() + static_cast<platform::Ticks>(notification.fireDelay) * platform::ticksPerSecond;
    device.Send({notification.title, notification.content, notification.smallIcon, notification.largeIcon, fireTime},
                channel->ChannelId(), notification.notificationId);
}

} // namespace topsix
