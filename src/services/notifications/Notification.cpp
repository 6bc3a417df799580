/*
 * Turns a localized reminder into a notification for the device, filling opponents' names into its
 * texts on the way. Title and content pass through `WithOpponentNames` separately; the id, delay,
 * icons and channel are passed on as given.
 */
#include "services/notifications/Notification.h"

#include "framework/core/extensions/Lists.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/game/Settings.h"
#include "services/notifications/Channel.h"
#include "services/notifications/VorlaNotification.h"

#include <stdexcept>

namespace topsix {
namespace {

std::string WithOpponentNames(std::string text) {
    if (text.find(Notification::opponentNameTag) == text.npos)
        return text;
    const Handle<Settings> settings = Settings::Instance();
    // Only texts with the tag get this far, so others work without any names. `SetNotifications`
    // catches and logs the exception.
    if (!settings || !settings->playerNames)
        throw std::runtime_error("the settings name no opponents");
    const std::string name = RandomItem(settings->playerNames->GetCurrent());
    // One name serves every tag in the text. The search resumes after the inserted name: with
    // "Ann" put in at 0 it goes on at 3, so even a name that held the tag could not cause an
    // endless loop.
    for (std::size_t at = 0; (at = text.find(Notification::opponentNameTag, at)) != text.npos; at += name.size())
        text.replace(at, Notification::opponentNameTag.size(), name);
    return text;
}

} // namespace

VorlaNotification Notification::CreateVorlaNotification(int id, int fireDelay, std::string smallIcon,
                                                        std::string largeIcon, Ref<Channel> channel) const {
    return VorlaNotification::Create(WithOpponentNames(title), WithOpponentNames(content), fireDelay, id,
                                     std::move(smallIcon), std::move(largeIcon), std::move(channel));
}

} // namespace topsix
