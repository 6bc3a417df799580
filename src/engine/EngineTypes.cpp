#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddGraphicsTypes();
    AddParticleTypes();
    AddRenderTypes();
    AddSceneTypes();
    AddUiTypes();
    AddTextTypes();
    AddAnimationTypes();
}

} // namespace topsix
