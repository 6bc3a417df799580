#include "app/Version.h"

namespace topsix {

std::string Version() {
    return TOPSIX_VERSION;
}

} // namespace topsix
