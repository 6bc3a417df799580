#include "app/Types.h"

#include "engine/EngineTypes.h"

namespace topsix {

void AddAllTypes() {
    AddEngineTypes();
}

} // namespace topsix
