/*
 * Keeps channels and notifications in two maps that mirror a JSON file. The constructor fills them
 * from it, and changes go to the maps first and then, through Write, to the file as a whole.
 * Reading happens on the calling thread, while the replacing of the file is queued on the writer,
 * so callers do not wait for the disk.
 */
#include "services/vendors/notifications/LocalNotifications.h"

#include "engine/core/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace topsix {

// With these macros a key missing from the file keeps the default of its struct: a channel without
// `importance` gets 3.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationsSdk::Channel, id, name, description, importance,
                                                canBypassDoNotDisturb, canShowBadge, enableLights, enableVibration,
                                                vibrationPattern, lockScreenVisibility)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationsSdk::Notification, title, text, smallIcon, largeIcon,
                                                fireTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalNotifications::Entry, id, channelId, notification)

namespace {

/// More than any schedule of the game needs; a larger file is no schedule of ours.
constexpr std::uint64_t largestFile = 1024 * 1024;

} // namespace

NotificationsSdk& NotificationsSdk::Get() {
    return PerRun<LocalNotifications>();
}

LocalNotifications::LocalNotifications() : files(App().Host().DataFiles()) {
    Read();
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    // A known id changes nothing and so causes no write.
    if (channels.try_emplace(channel.id, channel).second)
        Write();
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId, int id) {
    notifications[id] = {id, channelId, notification};
    Write();
}

void LocalNotifications::Cancel(int id) {
    if (notifications.erase(id))
        Write();
}

void LocalNotifications::CancelAllScheduled() {
    std::erase_if(notifications, [this](const auto& entry) { return !HasFired(entry.second); });
    Write();
}

void LocalNotifications::CancelAllDisplayed() {
    std::erase_if(notifications, [this](const auto& entry) { return HasFired(entry.second); });
    Write();
}

bool LocalNotifications::HasFired(const Entry& entry) const {
    // Judged by the clock at each call and never stored. The exact moment counts as fired, and so
    // does the default time 0, which CancelAllScheduled therefore leaves in place.
    return entry.notification.fireTime <= App().Host().LocalNow();
}

void LocalNotifications::Read() {
    try {
        // Checked before reading, so an oversized file is neither loaded nor parsed.
        if (files.Size(fileName) > largestFile)
            throw std::runtime_error("the file is too large");
        const std::optional<std::string> text = files.Read(fileName);
        if (!text)
            return;
        const nlohmann::json json = nlohmann::json::parse(*text);
        // `at` throws when the list is missing, which counts as damage like a parse error.
        for (const Channel& channel : json.at("channels").get<std::vector<Channel>>())
            channels[channel.id] = channel;
        for (const Entry& entry : json.at("notifications").get<std::vector<Entry>>())
            notifications[entry.id] = entry;
    } catch (const std::exception& error) {
        Log::Warning("The notifications of \"{}\" are unreadable, and start anew: {}", fileName, error.what());
        // The channels may already be filled when the notifications fail, so both are emptied
        // together.
        channels.clear();
        notifications.clear();
    }
}

void LocalNotifications::Write() {
    nlohmann::json json{{"channels", nlohmann::json::array()}, {"notifications", nlohmann::json::array()}};
    for (const auto& [id, channel] : channels)
        json["channels"].push_back(channel);
    for (const auto& [id, entry] : notifications)
        json["notifications"].push_back(entry);
    // The text is made here, on the caller's thread, so the worker never touches the maps while
    // they change.
    writer.Post([this, text = json.dump(2)] {
        try {
            files.Replace(fileName, text);
        } catch (const platform::FileError& error) {
            // The maps keep the change, and the next Write tries again with the full content.
            Log::Warning("The notifications could not be kept: {}", error.what());
        }
    });
}

} // namespace topsix
