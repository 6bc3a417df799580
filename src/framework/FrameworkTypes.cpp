#include "framework/FrameworkTypes.h"

namespace topsix {

void AddFrameworkTypes() {
    AddCoreTypes();
    AddLocalizationTypes();
    AddScreenTypes();
    AddWidgetTypes();
    AddManagedCameraTypes();
    AddRenderingTypes();
}

} // namespace topsix
