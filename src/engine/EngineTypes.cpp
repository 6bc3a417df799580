#include "engine/EngineTypes.h"

namespace topsix {

void AddEngineTypes() {
    AddSceneTypes();
}

} // namespace topsix
