#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddParticleTypes();
    AddRenderTypes();
    AddSceneTypes();
    AddUiTypes();
    AddTextTypes();
    AddAnimationTypes();
}

} // namespace topsix
