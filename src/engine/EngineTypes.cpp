#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddSceneTypes();
    AddUiTypes();
    AddTextTypes();
}

} // namespace topsix
