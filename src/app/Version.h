#pragma once

#include <string>

namespace topsix {

/// The game's version, such as "1.0.0", from the run's project settings. Throws `DataError`.
std::string Version();
/// The same for a caller outside any run: it reads the installed assets, and needs no display and no saves.
std::string InstalledVersion();

} // namespace topsix
