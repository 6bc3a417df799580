#include "app/Types.h"

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"

namespace topsix {

void AddAllTypes() {
    AddEngineTypes();
    AddFrameworkTypes();
}

} // namespace topsix
