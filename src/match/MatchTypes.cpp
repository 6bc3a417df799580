#include "match/MatchTypes.h"

namespace topsix {

void AddMatchTypes() {
    AddGameTypes();
    AddSaveTypes();
    AddLegacyTypes();
}

} // namespace topsix
