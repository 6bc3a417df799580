#pragma once

#include "engine/assets/Asset.h"

namespace topsix {

struct UsCountyZipCode {
    std::string zipCode, county;

    REFLECT(UsCountyZipCode, void, FIELDS(zipCode, county))
};

/// The counties of the United States by zip code. In an asset: `usCountyZipCode: [[10001, New York County], ...]`.
class UsCountyList : public Asset {
public:
    std::vector<UsCountyZipCode> usCountyZipCode;

    /// That of the first entry with exactly this zip code; empty when there is none.
    std::string GetCountyFromZipCode(std::string_view zip) const;

    REFLECT(UsCountyList, Asset, FIELDS(usCountyZipCode))
};

} // namespace topsix
