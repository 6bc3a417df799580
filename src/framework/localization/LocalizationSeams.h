#pragma once

#include "engine/core/Callback.h"

#include <string_view>

namespace topsix {

/// What localization needs from the game. It is per run, and `app` fills it.
struct LocalizationSeams {
    /// A design event for analytics: its name and its custom field "value"; its own value is always 0. Every change
    /// of locale sends "Device_language" and then "Device_region", after the subscribers have heard of it.
    Callback<std::string_view, std::string_view> designEvent;
    /// Whether the current locale is written from right to left.
    std::function<bool()> isRightToLeft = [] { return false; };
};

} // namespace topsix
