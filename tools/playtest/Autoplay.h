#pragma once

#include "Device.h"

#include <string>

namespace topsix::playtest {

/// Plays on as a fair player would, for so many seconds of game time or until the screen is shown and takes input:
/// it answers from the board on the on-screen keyboard, now and then wrongly, and taps the way on, choosing at
/// random where a screen asks something. It fails when the game leaves it nothing to do for a long while.
void Autoplay(Device& device, float seconds, const std::string& screen = "");

} // namespace topsix::playtest
