#include "match/MatchTypes.h"

namespace topsix {

void AddMatchTypes() {
    AddGameTypes();
    AddSaveTypes();
}

} // namespace topsix
