#include "match/MatchTypes.h"

namespace topsix {

void AddMatchTypes() {
    AddGameTypes();
    AddSaveTypes();
    AddLegacyTypes();
    AddQuestionsTypes();
    AddOpponentTypes();
    AddPlacementTypes();
    AddContestantsTypes();
    AddPunishmentsTypes();
    AddMatchesTypes();
    AddStageTypes();
    AddMatchScreenTypes();
    AddMatchCamerasTypes();
}

} // namespace topsix
