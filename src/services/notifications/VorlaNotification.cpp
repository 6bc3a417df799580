#include "services/notifications/VorlaNotification.h"

#include "services/notifications/VorlaNotificationManager.h"
#include "services/vendors/notifications/NotificationsSdk.h"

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

void VorlaNotification::Schedule() const {
    VorlaNotificationManager::Instance()->Schedule(*this);
}

void VorlaNotification::Cancel() const {
    NotificationsSdk::Get().Cancel(notificationId);
}

} // namespace topsix
