/*
 * Registers the opponent profile type with the engine's reflected types.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "match/opponents/ContestantAi.h"

namespace topsix {

void AddOpponentTypes() {
    AddTypes<Contestants::ContestantAi>();
}

} // namespace topsix
