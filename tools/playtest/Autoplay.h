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
    /// Goes to the shop from each home: buys what the coins buy and, with videos, takes what its videos win.
    bool shop = false;
    /// Plays until every skin and set is owned, in place of a screen; at once when they are.
    bool untilOwned = false;
    /// Plays until this screen comes up, shown and taking input, for the `count`th time from now.
    std::string screen;
    int count = 1;
    /// Game time after which it gives up, for each time that the screen is to come; six times as long for owning all.
    float patience = 3600;
};

/// Plays by taps and keys alone, as a player would: it reads the board's answers and types them on the on-screen
/// keyboard (or types wrong ones), taps the way on, takes or declines what a screen offers, and shops. It fails when
/// the game leaves it nothing to do for a long while, or when the screen does not come in time.
void Autoplay(Device& device, const AutoplayGoal& goal);

} // namespace topsix::playtest
