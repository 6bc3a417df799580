/*
 * Gathers the type registrations of the match's areas behind one call, which runs them in the
 * order listed.
 */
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
    AddStageTypes();
    AddMatchScreenTypes();
    AddMatchesTypes();
    AddMatchCamerasTypes();
}

} // namespace topsix
