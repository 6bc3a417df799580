/*
 * Registers the types of the modes, one folder after another.
 */
#include "modes/ModesTypes.h"

namespace topsix {

void AddModesTypes() {
    AddTournamentsTypes();
    AddTournamentScreensTypes();
    AddDailyChallengeTypes();
}

} // namespace topsix
