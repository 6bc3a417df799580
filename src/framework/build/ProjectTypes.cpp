/*
 * Registers the project settings, the one asset type that this folder adds.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/build/ProjectSettings.h"

namespace topsix {

void AddProjectTypes() {
    AddTypes<ProjectSettings>();
}

} // namespace topsix
