#include "framework/FrameworkTypes.h"

namespace topsix {

void AddFrameworkTypes() {
    AddCoreTypes();
    AddLocalizationTypes();
    AddScreenTypes();
}

} // namespace topsix
