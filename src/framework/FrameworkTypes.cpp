#include "framework/FrameworkTypes.h"

namespace topsix {

void AddFrameworkTypes() {
    AddCoreTypes();
}

} // namespace topsix
