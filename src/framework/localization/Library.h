#pragma once

#include <string>
#include <vector>

namespace topsix {

/// One file of a locale's folder. The key `continue` in `ui.yaml` is the element "ui.continue" of the library "ui".
struct Library {
    std::string name;
    /// Their full names.
    std::vector<std::string> elements;
};

} // namespace topsix
