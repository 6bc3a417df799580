#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"

#include <vector>

namespace topsix {

class Channel;
struct VorlaNotification;

/// Starts the device's notifications, keeps the run's channels and hands notifications over. Initialising takes at
/// most about two seconds; notifications scheduled before that wait for it.
class VorlaNotificationManager : public SingletonAutoInitialize<VorlaNotificationManager> {
public:
    /// Every call runs the whole start again; `callback` runs at its end.
    void Initialize(const Callback<>& callback = nullptr);
    bool IsInitialized() const { return isInitialized; }
    /// At once when initialised, else at the end of the first initialisation, after those queued before.
    void WhenInitialized(const Callback<>& callback);

    /// The first channel of the same id, which the device then knows; or else this one, which it learns of now.
    Ref<Channel> RegisterChannel(const Ref<Channel>& channel);
    /// Nothing to ask on this platform: calls back at once.
    void RequestAuthorization(const Callback<>& callback) { callback.Invoke(); }
    void CancelAllNotifications();
    void HideDisplayedNotifications();
    /// The device keeps no badge count here.
    void HideNotificationsBadge() {}

    /// See `VorlaNotification::Schedule`.
    void Schedule(const VorlaNotification& notification);

private:
    void OnFirstFrame() override;
    void ScheduleNow(const VorlaNotification& notification);

    bool isInitialized = false;
    Callback<> whenInitialized;
    std::vector<Ref<Channel>> registeredNotificationChannels;

    REFLECT(VorlaNotificationManager, SingletonAutoInitialize)
};

} // namespace topsix
