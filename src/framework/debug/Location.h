#pragma once

#include "engine/assets/Reflect.h"

#include <string>

namespace topsix {

/// A country and a region within it, by their codes.
struct Location {
    std::string countryCode;
    std::string regionCode;

    REFLECT(Location, void, FIELDS(countryCode, regionCode))
};

} // namespace topsix
