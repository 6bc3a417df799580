#include "framework/FrameworkTypes.h"

namespace topsix {

void AddFrameworkTypes() {
    AddCoreTypes();
    AddScreenTypes();
}

} // namespace topsix
