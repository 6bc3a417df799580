#pragma once

#include "Device.h"

namespace topsix::playtest {

/// Taps, drags, types, pauses and resizes at random for so many seconds of game time. It leaves the game running at
/// the size at which it found it.
void Monkey(Device& device, float seconds);

} // namespace topsix::playtest
