#pragma once

#include <string>

namespace topsix::platform {

/// The shipped content: beside the program, or where it is installed relative to it. Throws `StartError`.
std::string FindAssetFolder();

} // namespace topsix::platform
