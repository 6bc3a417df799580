#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topsix {

/// The lookup service's answer. Fields that it leaves out, or that are no text or number, read as empty.
struct IpApiJson {
    std::string country, countryCode, regionName, region, city, zip;

    /// None unless the body is a JSON object with a country code: an error page is no place.
    static std::optional<IpApiJson> Read(std::string_view body);
};

} // namespace topsix
