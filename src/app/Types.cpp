/*
 * Gathers the types of the engine, the framework and the game by calling one function for each
 * layer. A new layer needs its call here, or its types stay out of the list.
 */
#include "app/Types.h"

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "input/InputTypes.h"
#include "match/MatchTypes.h"
#include "meta/MetaTypes.h"
#include "modes/ModesTypes.h"
#include "services/ServicesTypes.h"

namespace topsix {

void AddAllTypes() {
    AddEngineTypes();
    AddFrameworkTypes();
    AddMatchTypes();
    AddAnswerInputTypes();
    AddMetaTypes();
    AddModesTypes();
    AddServicesTypes();
}

} // namespace topsix
