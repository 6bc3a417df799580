#pragma once

#include "platform/Host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace topsix {

/// The device's local notifications, which it shows at their time whether the game runs or not, on channels that the
/// player can switch off one by one. Main thread only.
class NotificationsSdk {
public:
    /// In the device's own terms: importance 0 (none) to 4 (high), lock-screen visibility -1 (secret) to 1 (public).
    struct Channel {
        std::string id, name, description;
        int importance = 3;
        bool canBypassDoNotDisturb = false, canShowBadge = true, enableLights = true, enableVibration = true;
        std::vector<std::int64_t> vibrationPattern;
        int lockScreenVisibility = 1;

        bool operator==(const Channel&) const = default;
    };
    struct Notification {
        std::string title, text, smallIcon, largeIcon;
        /// Local time.
        platform::Ticks fireTime = 0;

        bool operator==(const Notification&) const = default;
    };

    /// The run's one.
    static NotificationsSdk& Get();
    virtual ~NotificationsSdk() = default;

    virtual void Initialize() = 0;
    /// A channel of a known id keeps its first description.
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces the notification of that id, whether it waits or is shown.
    virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
    virtual void Cancel(int id) = 0;
    /// Those that wait for their time.
    virtual void CancelAllScheduled() = 0;
    /// Those whose time has come, and which the device shows.
    virtual void CancelAllDisplayed() = 0;
};

} // namespace topsix
