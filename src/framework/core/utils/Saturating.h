#pragma once

#include <algorithm>
#include <limits>

namespace topsix {

/// Adds to a count, which stops at the integer's limits and never wraps.
constexpr void AddSaturating(int& count, int increment) {
    using Limits = std::numeric_limits<int>;
    count = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(count) + increment, Limits::min(), Limits::max()));
}

} // namespace topsix
