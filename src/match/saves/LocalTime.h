#pragma once

#include "engine/core/Application.h"

#include <algorithm>

namespace topsix {

/// The time from a saved local date until now; negative when the clock has been set back since.
inline platform::Ticks TicksSince(platform::Ticks date) {
    // Beyond any real date, and near enough that a damaged one overflows nothing.
    constexpr platform::Ticks limit = 10'000 * 366 * platform::ticksPerDay;
    return App().Host().LocalNow() - std::clamp(date, -limit, limit);
}

} // namespace topsix
