/*
 * Lists the engine's types folder by folder; a folder that is not called here stays out of the
 * list.
 */
#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddGraphicsTypes();
    AddParticleTypes();
    AddRenderTypes();
    AddSceneTypes();
    AddPhysicsTypes();
    AddNavigationTypes();
    AddCamerasTypes();
    AddUiTypes();
    AddTextTypes();
    AddAnimationTypes();
}

} // namespace topsix
