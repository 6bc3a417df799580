#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace topsix::platform {

/// A variable of the process's environment. One that is set to nothing counts as not set.
inline std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace topsix::platform
