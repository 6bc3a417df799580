#pragma once

#include <string>

namespace topsix {

/// The game's version, such as "1.0.0". Needs no run.
std::string Version();

} // namespace topsix
