#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// A key as the outside SDKs take it: without the spaces and line breaks that pasting it into a settings file may add.
inline std::string TrimmedKey(std::string_view key) {
    const auto first = key.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1));
}

} // namespace topsix
