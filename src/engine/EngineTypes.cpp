#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddParticleTypes();
    AddRenderTypes();
    AddSceneTypes();
    AddUiTypes();
    AddTextTypes();
}

} // namespace topsix
