#pragma once

#include "engine/core/Handle.h"

#include <string_view>

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

/// The player's own avatar in a popup: dressed as the player, standing still on its spot, and reacting by a trigger.
/// A popup without an avatar passes over both.
namespace PopupAvatar {

void DressAsPlayer(const Handle<Contestants::Contestant>& avatar);
void React(const Handle<Contestants::Contestant>& avatar, std::string_view trigger);

} // namespace PopupAvatar
} // namespace topsix
