/*
 * Answers presence queries by scanning the listed full type names, split at the last point.
 */
#include "framework/build/sdk/SdkPresence.h"

#include "engine/assets/ListedNames.h"

#include <algorithm>

namespace topsix::SdkPresence {

bool NamespaceExist(std::string_view name) {
    return std::ranges::any_of(Types::ListedNames(), [&](std::string_view type) {
        const std::size_t point = type.rfind('.');
        return point != type.npos && type.substr(0, point) == name;
    });
}

bool ClassExist(std::string_view name) {
    // Without a point, rfind gives npos and adding 1 wraps to 0, so the whole name is compared.
    return std::ranges::any_of(Types::ListedNames(),
                               [&](std::string_view type) { return type.substr(type.rfind('.') + 1) == name; });
}

} // namespace topsix::SdkPresence
