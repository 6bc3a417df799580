#pragma once

#include "engine/core/Callback.h"

namespace topsix {

class Locale;

/// What localization needs from the game. It is per run, and `app` fills it.
struct LocalizationSeams {
    /// Hears of every change of locale, after the subscribers.
    Callback<const Locale&> reportLocale;
    /// Whether the current locale is written from right to left.
    std::function<bool()> isRightToLeft = [] { return false; };
};

} // namespace topsix
