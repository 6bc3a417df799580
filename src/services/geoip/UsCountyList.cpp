/*
 * Scans the entries in order and compares zip codes as text, so "01001" and "1001" are different
 * codes.
 */
#include "services/geoip/UsCountyList.h"

#include <algorithm>

namespace topsix {

std::string UsCountyList::GetCountyFromZipCode(std::string_view zip) const {
    const auto found = std::ranges::find(usCountyZipCode, zip, &UsCountyZipCode::zipCode);
    return found != usCountyZipCode.end() ? found->county : std::string();
}

} // namespace topsix
