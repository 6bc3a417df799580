/*
 * Writes ranges as text: a `RangeInt` from 1 to 5 reads "min: 1 - max: 5".
 */
#include "framework/core/utils/Range.h"

#include <fmt/core.h>

namespace topsix {

std::string Range::ToString() const {
    return fmt::format("min: {} - max: {}", min, max);
}

std::string RangeInt::ToString() const {
    return fmt::format("min: {} - max: {}", min, max);
}

} // namespace topsix
