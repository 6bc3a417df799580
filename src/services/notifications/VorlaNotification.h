#pragma once

#include "engine/assets/Asset.h"

#include <string_view>

namespace topsix {

class Channel;

/// One notification to hand to the device: it shows `fireDelay` seconds after it is scheduled.
struct VorlaNotification {
    int notificationId = 0;
    std::string title = "Title";
    std::string content = "Content";
    int fireDelay = 60;
    /// Icons that come with the game.
    std::string smallIcon = "icon_small";
    std::string largeIcon = "icon_large";
    /// None: the default channel.
    Ref<Channel> channel;

    static VorlaNotification Create(std::string title, std::string content, int fireDelay, int notificationId,
                                    std::string smallIcon, std::string largeIcon, Ref<Channel> channel);

    /// Once the notification manager is initialised, in place of any notification of the same id.
    void Schedule() const;
    void Cancel() const;

    bool MatchId(int id) const { return notificationId == id; }
    /// Whether the text is the id in decimals.
    bool MatchId(std::string_view id) const { return std::to_string(notificationId) == id; }
    /// The delay as an editor shows it beside the field: "in sec (1h 1m 40s)" for 3700.
    std::string FireDelaySuffixLabel() const;

    REFLECT(VorlaNotification, void, FIELDS(notificationId, title, content, fireDelay, smallIcon, largeIcon, channel))
};

} // namespace topsix
