#include "framework/FrameworkTypes.h"

namespace topsix {

void AddFrameworkTypes() {
    AddCoreTypes();
    AddLocalizationTypes();
    AddScreenTypes();
    AddWidgetTypes();
}

} // namespace topsix
