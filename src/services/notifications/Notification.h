#pragma once

#include "framework/localization/elements/Element.h"

namespace topsix {

class Channel;
struct VorlaNotification;

/// One reminder as a locale words it. "*OPPONENT_NAME*" in either text stands for the name of an opponent.
struct Notification {
    static constexpr std::string_view opponentNameTag = "*OPPONENT_NAME*";

    std::string title = "Title";
    std::string content = "Content";

    /// Each text that holds the tag gets a name of its own, drawn from the current locale's opponents.
    VorlaNotification CreateVorlaNotification(int id, int fireDelay, std::string smallIcon, std::string largeIcon,
                                              Ref<Channel> channel) const;

    REFLECT(Notification, void, FIELDS(title, content))
};

/// A reminder in each locale: `notifications.comeBack` is the key `comeBack` of each locale's notifications.yaml,
/// written `{title: ..., content: ...}`.
class ElementNotification : public Elements::ElementOf<ElementNotification, Notification> {};

} // namespace topsix
