/*
 * Registers the legacy profile class, `PlayerData`, through `AddTypes`.
 */
#include "engine/assets/Describe.h"
#include "match/MatchTypes.h"
#include "match/legacy/PlayerData.h"

namespace topsix {

void AddLegacyTypes() {
    AddTypes<PlayerData>();
}

} // namespace topsix
