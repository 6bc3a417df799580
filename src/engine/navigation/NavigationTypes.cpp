/*
 * Registers the navigation components with the engine's types in a single call.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"

namespace topsix {

void AddNavigationTypes() {
    AddTypes<NavigationSurface, NavigationArea, NavigationObstacle, NavigationAgent>();
}

} // namespace topsix
