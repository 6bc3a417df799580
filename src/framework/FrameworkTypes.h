#pragma once

namespace topsix {

/// Puts the framework's components and data assets in the list of types.
void AddFrameworkTypes();

// One for each folder, in that folder's `<Folder>Types.cpp`.
void AddCoreTypes();
void AddLocalizationTypes();
void AddProjectTypes();
void AddScreenTypes();
void AddWidgetTypes();
void AddManagedCameraTypes();
void AddRenderingTypes();
void AddInputTypes();
void AddDebugTypes();

} // namespace topsix
