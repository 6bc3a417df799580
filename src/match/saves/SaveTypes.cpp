/*
 * Passes the player's profile and the in-game snapshot to `AddTypes` together.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"

namespace topsix {

void AddSaveTypes() {
    AddTypes<PlayerSave, InGameSave>();
}

} // namespace topsix
