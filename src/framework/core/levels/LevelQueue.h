#pragma once

#include "framework/core/levels/LevelData.h"

#include <deque>

namespace topsix {

/// Lets one level be made at a time, so that a level that wakes up knows which data it belongs to.
class LevelQueue {
public:
    void Add(Ref<LevelData> data);
    /// Whether this load has started and its level has not woken up yet.
    bool IsHeldBy(const LevelData& data) const { return lastLoadedLevelData.get() == &data; }
    /// Gives the load under way, if any, and starts the next.
    Ref<LevelData> Claim();

private:
    void NextLoadStack();

    Ref<LevelData> lastLoadedLevelData;
    std::deque<Ref<LevelData>> loadStack;
};

} // namespace topsix
