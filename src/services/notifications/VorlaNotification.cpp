/*
 * Builds a notification as a plain value and passes it on. Scheduling goes through the manager,
 * which may hold it back until initialisation is over, while cancelling goes straight to the
 * device by id alone.
 */
#include "services/notifications/VorlaNotification.h"

#include "services/notifications/VorlaNotificationManager.h"
#include "services/vendors/notifications/NotificationsSdk.h"

#include <utility>

namespace topsix {

VorlaNotification VorlaNotification::Create(std::string title, std::string content, int fireDelay, int notificationId,
                                            std::string smallIcon, std::string largeIcon, Ref<Channel> channel) {
    return {
        .notificationId = notificationId,
        .title = std::move(title),
        .content = std::move(content),
        .fireDelay = fireDelay,
        .smallIcon = std::move(smallIcon),
        .largeIcon = std::move(largeIcon),
        .channel = std::move(channel),
    };
}

std::string VorlaNotification::FireDelaySuffixLabel() const {
    std::string label = "in sec (";
    int left = fireDelay;
    // Largest unit first, each taking what the one before left over. A unit that comes to zero is
    // left out: 90000 gives 1d 1h.
    for (const auto& [unit, seconds] : {std::pair{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}}) {
        if (const int count = left / seconds; count != 0)
            label += std::to_string(count) + unit + ' ';
        left %= seconds;
    }
    // Each unit brings a space after it; the last one goes before the bracket closes.
    label.pop_back();
    return label + ')';
}

void VorlaNotification::Schedule() const {
    VorlaNotificationManager::Instance()->Schedule(*this);
}

void VorlaNotification::Cancel() const {
    NotificationsSdk::Get().Cancel(notificationId);
}

} // namespace topsix
