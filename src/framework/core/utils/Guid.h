#pragma once

#include <string>

namespace topsix {

/// A random identifier in the 8-4-4-4-12 hexadecimal form.
std::string NewGuid();

} // namespace topsix
