#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

class Channel;
class ElementNotification;

enum class NotificationQueueTypes { DailyChallenge, Default, DefaultWithOneDailyChallenge };
REFLECT_ENUM(NotificationQueueTypes, DailyChallenge, Default, DefaultWithOneDailyChallenge)

/// The game's reminders: one notification for each delay of `notificationSchedules`, worded in the current locale.
class NotificationManager : public Singleton<NotificationManager> {
public:
    /// Seconds from scheduling. Slot i has the notification id i.
    std::vector<int> notificationSchedules;
    std::vector<Ref<ElementNotification>> notificationDefaults;
    std::vector<Ref<ElementNotification>> notificationDailyChallenges;
    std::string smallIcon = "icon_small";
    std::string largeIcon = "icon_large";
    /// None: the default channel.
    Ref<Channel> channel;

    /// Cancels every notification of the game, then schedules the slots in this layout: `Default` takes the default
    /// reminders in a shuffled order, `DefaultWithOneDailyChallenge` puts one daily-challenge reminder in a random
    /// slot, and `DailyChallenge` puts them in every second slot from the first. What goes wrong is logged, not thrown.
    void SetNotifications(NotificationQueueTypes type);

    void Check(const Checker& check) const;

    REFLECT(NotificationManager, Singleton,
            FIELDS(notificationSchedules, notificationDefaults, notificationDailyChallenges, smallIcon, largeIcon,
                   channel))
};

} // namespace topsix
