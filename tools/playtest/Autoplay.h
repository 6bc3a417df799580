#pragma once

#include "Device.h"

#include <string>

namespace topsix::playtest {

/// How autoplay plays, and how far.
struct AutoplayGoal {
    /// Answers right and quickly; else wrongly and slowly.
    bool win = true;
    /// Takes what a video pays for; else declines it. Free offers are always taken.
    bool videos = false;
    /// Plays until this screen comes up, shown and taking input, for the `count`th time from now.
    std::string screen;
    int count = 1;
    /// Game time after which it gives up.
    float patience = 3600;
};

/// Plays by taps and keys alone, as a player would: it reads the board's answers and types them on the on-screen
/// keyboard (or types wrong ones), taps the way on, and takes or declines what a screen offers. It fails when the
/// game leaves it nothing to do for a long while, or when the screen does not come in time.
void Autoplay(Device& device, const AutoplayGoal& goal);

} // namespace topsix::playtest
