/*
 * Replaces the initial seed of 0 with the host's next seed when the singleton is instantiated.
 */
#include "match/game/RandomManager.h"

namespace topsix {

void RandomManager::OnInstantiate() {
    random = Random(App().Host().NextSeed());
}

} // namespace topsix
