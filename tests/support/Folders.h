#pragma once

#include <string>

namespace topsix {

/// The full path of a file or folder of the project, such as "assets".
std::string SourcePath(const std::string& relative);

} // namespace topsix
