#include "match/MatchTypes.h"

namespace topsix {

void AddMatchTypes() {
    AddGameTypes();
    AddSaveTypes();
    AddLegacyTypes();
    AddQuestionsTypes();
    AddOpponentTypes();
    AddPlacementTypes();
    AddStageTypes();
    AddMatchesTypes();
}

} // namespace topsix
