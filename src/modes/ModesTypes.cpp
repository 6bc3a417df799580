#include "modes/ModesTypes.h"

namespace topsix {

void AddModesTypes() {
    AddTournamentsTypes();
}

} // namespace topsix
