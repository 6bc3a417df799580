#pragma once

#include "engine/core/Handle.h"
#include "services/vendors/local/Worker.h"
#include "services/vendors/notifications/NotificationsSdk.h"

#include <map>

namespace topsix {

/// Keeps the channels and the notifications in "notifications.json" in the data folder, where they outlive the run;
/// one whose time has passed counts as shown. The file is written on a thread of its own.
class LocalNotifications : public NotificationsSdk, public Tracked {
public:
    static constexpr const char* fileName = "notifications.json";

    struct Entry {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    /// Reads the file; one that is damaged is logged and counts as empty.
    LocalNotifications();

    void Initialize() override {}
    void RegisterChannel(const Channel& channel) override;
    void Send(const Notification& notification, const std::string& channelId, int id) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    const std::map<std::string, Channel>& Channels() const { return channels; }
    /// By id.
    const std::map<int, Entry>& Notifications() const { return notifications; }
    /// Waits until the file holds what was asked so far.
    void Flush() { writer.Drain(); }

private:
    void Read();
    void Write();
    bool HasFired(const Entry& entry) const;

    const platform::Files& files;
    std::map<std::string, Channel> channels;
    std::map<int, Entry> notifications;
    Worker writer;
};

} // namespace topsix
