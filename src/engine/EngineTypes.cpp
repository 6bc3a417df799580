#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddRenderTypes();
    AddSceneTypes();
    AddUiTypes();
    AddTextTypes();
}

} // namespace topsix
