/*
 * Replaces the device's planned reminders with a newly shuffled set. `SetNotifications` cancels
 * the old ones, has `Queue` pick a reminder for each entry of `notificationSchedules`, and
 * schedules them in that order. The slot number ties it together: it selects the reminder and its
 * delay, and is the notification's id. Setup errors that arrive as standard exceptions are logged
 * and not passed to the caller.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/assets/Checker.h"
#include "framework/core/extensions/Lists.h"
#include "platform/Log.h"
#include "services/notifications/Channel.h"
#include "services/notifications/Notification.h"
#include "services/notifications/VorlaNotification.h"
#include "services/notifications/VorlaNotificationManager.h"

#include <algorithm>

namespace topsix {
namespace {

using Reminders = std::vector<Ref<ElementNotification>>;

void LogSetupError(std::string_view reason) {
    Log::Error("Error during setup of the notifications: {}", reason);
}

/// The reminder of each slot; empty, after logging, when the texts do not suffice for the layout.
Reminders Queue(NotificationQueueTypes type, std::size_t slots, Reminders defaults, Reminders dailyChallenges) {
    // No slots is a valid setup and is not logged; it also means that the queue below is never
    // empty when a random slot is drawn.
    if (slots == 0)
        return {};
    if (defaults.empty()) {
        LogSetupError("there are slots but no default reminders");
        return {};
    }
    if (type != NotificationQueueTypes::Default && dailyChallenges.empty()) {
        LogSetupError("the layout needs daily-challenge reminders, and there are none");
        return {};
    }
    // The lists came by value, so shuffling leaves the manager's own order as it was.
    Shuffle(defaults);
    Shuffle(dailyChallenges);
    Reminders queue(slots);
    // The defaults repeat once they run out: 3 of them over 5 slots give 0, 1, 2, 0, 1.
    for (std::size_t slot = 0; slot < slots; ++slot)
        queue[slot] = defaults[slot % defaults.size()];
    // The list is shuffled, so its front is a random challenge; it takes the place of one default.
    if (type == NotificationQueueTypes::DefaultWithOneDailyChallenge)
        queue[static_cast<std::size_t>(RandomIndex(queue))] = dailyChallenges.front();
    // Challenges take the even slots and defaults keep the odd ones. With 5 slots and 2
    // challenges, slots 0, 2 and 4 get challenges 0, 1 and 0.
    if (type == NotificationQueueTypes::DailyChallenge)
        for (std::size_t slot = 0; slot < slots; slot += 2)
            queue[slot] = dailyChallenges[slot / 2 % dailyChallenges.size()];
    return queue;
}

} // namespace

void NotificationManager::SetNotifications(NotificationQueueTypes type) {
    const Handle<VorlaNotificationManager> device = VorlaNotificationManager::Instance();
    try {
        // Comes first, so that reminders from a longer earlier schedule do not linger. If it
        // fails, the new ones are still scheduled.
        device->CancelAllNotifications();
    } catch (const std::exception& error) {
        LogSetupError(error.what());
    }
    const Reminders queue =
        Queue(type, notificationSchedules.size(), notificationDefaults, notificationDailyChallenges);
    // Runs over the queue rather than the schedule, because the queue is empty when the texts do
    // not suffice.
    for (std::size_t slot = 0; slot < queue.size(); ++slot)
        try {
            const int id = static_cast<int>(slot);
            queue[slot]
                ->GetCurrent()
                .CreateVorlaNotification(id, notificationSchedules[slot], smallIcon, largeIcon, channel)
                .Schedule();
        } catch (const std::exception& error) {
            // The slots handed over stay; the rest are dropped.
            LogSetupError(error.what());
            return;
        }
}

// Reports in the asset check what `Queue` would otherwise log only at run time; a schedule without
// entries needs no reminders.
void NotificationManager::Check(const Checker& check) const {
    check.That(std::ranges::none_of(notificationSchedules, [](int delay) { return delay < 0; }), notificationSchedules,
               "delays of 0 seconds or more");
    check.That(notificationSchedules.empty() || !notificationDefaults.empty(), notificationDefaults,
               "at least one default reminder for the slots");
}

} // namespace topsix
