#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace topsix {

/// What the home screen asks of the game modes and screens that are built above it: the tournament, the shop, the
/// settings, the daily challenge, the brand campaign's teaser and the tournament's debug screen. `app` fills it; an
/// unfilled entry does nothing.
struct ScreenSeams {
    /// Starts the current tournament: the tutorial or the bracket.
    std::function<void()> playTournament;
    /// Whether the current tournament is the tutorial.
    std::function<bool()> isTutorial;
    /// Shows the shop, with the main camera off while it covers the stage; calls back once its back button was
    /// pressed, with the camera on again, and hides it after that callback.
    std::function<void(Callback<> back)> showShop;
    std::function<void()> showSettings;
    std::function<void()> openDailyChallenge;
    /// The brand campaign's teaser, asked for while the home is shown and let go when it hides.
    std::function<void()> showTeaser, hideTeaser;
    /// The tournament's debug screen, with `Settings.debug`: shown in the tournament's layout, hidden with the home
    /// when it is displayed.
    std::function<void()> showTournamentDebug, hideTournamentDebug;
    /// Stands in for the advertisement facade when filled, as tests do.
    std::function<void(const std::string& placement, Callback<bool> done)> showRewardedVideo;

    /// Answers once whether the video was watched to its end.
    void ShowRewardedVideo(const std::string& placement, Callback<bool> done) const;
};

} // namespace topsix
