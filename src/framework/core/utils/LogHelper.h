#pragma once

#include <string_view>

namespace topsix::LogHelper {

/// Where traces go, by group. It writes nothing; give it a body while hunting a fault.
inline void Log([[maybe_unused]] std::string_view group, [[maybe_unused]] std::string_view log) {}

} // namespace topsix::LogHelper
