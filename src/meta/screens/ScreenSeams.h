#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace topsix {

/// What the home screen asks of the game modes and screens that are built above it: the tournament, the shop, the
/// settings and the daily challenge. `app` fills it; an unfilled entry does nothing.
struct ScreenSeams {
    /// Starts the current tournament: the tutorial or the bracket.
    std::function<void()> playTournament;
    /// Whether the current tournament is the tutorial.
    std::function<bool()> isTutorial;
    /// Shows the shop, and calls back once its back button was pressed.
    std::function<void(Callback<> back)> showShop;
    std::function<void()> showSettings;
    std::function<void()> openDailyChallenge;
    /// Stands in for the advertisement facade when filled, as tests do.
    std::function<void(const std::string& placement, Callback<bool> done)> showRewardedVideo;

    /// Answers once whether the video was watched to its end.
    void ShowRewardedVideo(const std::string& placement, Callback<bool> done) const;
};

} // namespace topsix
