/*
 * Claims the waiting load when the level is created, and reports to it on the first frame.
 */
#include "framework/core/levels/Level.h"

#include "framework/core/levels/LevelQueue.h"

namespace topsix {

void Level::OnCreate() {
    levelData = PerRun<LevelQueue>().Claim();
}

void Level::OnFirstFrame() {
    if (levelData)
        levelData->Receive(*this);
}

} // namespace topsix
