#pragma once

#include <string_view>
#include <vector>

namespace topsix::Types {

/// The names of all classes in the list of types, sorted.
std::vector<std::string_view> ListedNames();

} // namespace topsix::Types
