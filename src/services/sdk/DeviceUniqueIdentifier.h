#pragma once

#include <string>

namespace topsix {

/// A text that stays the same for this installation: made on first use and kept in the preferences.
std::string DeviceUniqueIdentifier();

} // namespace topsix
