/*
 * Starts one load at a time, in order of arrival; a load keeps the slot until `Claim` empties it,
 * which starts the next.
 */
#include "framework/core/levels/LevelQueue.h"

#include "engine/core/Guarded.h"

namespace topsix {

void LevelQueue::Add(Ref<LevelData> data) {
    loadStack.push_back(std::move(data));
    NextLoadStack();
}

Ref<LevelData> LevelQueue::Claim() {
    Ref<LevelData> claimed = std::exchange(lastLoadedLevelData, nullptr);
    NextLoadStack();
    return claimed;
}

void LevelQueue::NextLoadStack() {
    while (!lastLoadedLevelData && !loadStack.empty()) {
        const Ref<LevelData> data = std::move(loadStack.front());
        loadStack.pop_front();
        if (data->unloaded)
            continue;
        // Fills the slot before `CreateLevel`, so that a `Claim` made during that call finds this
        // data.
        lastLoadedLevelData = data;
        if (!Guarded([&] { data->CreateLevel(); }))
            data->GiveUpUnlessClaimed();
    }
}

} // namespace topsix
