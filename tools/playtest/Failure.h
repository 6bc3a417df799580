#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace topsix::playtest {

/// Ends the run with this reason.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace topsix::playtest
