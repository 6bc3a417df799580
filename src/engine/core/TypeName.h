#pragma once

#include <string>
#include <typeinfo>

namespace topsix {

/// The class's name with its namespaces below `topsix`, joined by points: "Contestants.Contestant".
std::string TypeName(const std::type_info& id);

} // namespace topsix
