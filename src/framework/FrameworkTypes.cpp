/*
 * Registers the framework's types by calling one function for each folder; a new folder needs its
 * call here.
 */
#include "framework/FrameworkTypes.h"

namespace topsix {

void AddFrameworkTypes() {
    AddCoreTypes();
    AddLocalizationTypes();
    AddProjectTypes();
    AddScreenTypes();
    AddWidgetTypes();
    AddManagedCameraTypes();
    AddRenderingTypes();
    AddInputTypes();
    AddDebugTypes();
}

} // namespace topsix
