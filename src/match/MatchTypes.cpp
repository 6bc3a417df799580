#include "match/MatchTypes.h"

namespace topsix {

void AddMatchTypes() {
    AddGameTypes();
    AddSaveTypes();
    AddLegacyTypes();
    AddOpponentTypes();
    AddPlacementTypes();
}

} // namespace topsix
