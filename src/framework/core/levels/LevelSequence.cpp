/*
 * Turns a number without upper bound into a level, and loads it through `VorlaLevel` under one key
 * a sequence. The smart sequence picks a loop, then a step, then a level of that step, and
 * remembers the answer for each number.
 */
#include "framework/core/levels/LevelSequence.h"

#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "framework/core/levels/VorlaLevel.h"

#include <algorithm>

namespace topsix {
namespace {

/// Keeps the first level first; one draw decides the order of the rest.
std::vector<Ref<LevelData>> ShuffleOrdered(std::vector<Ref<LevelData>> left, int seed) {
    const int draw = Random(seed).Range(0, std::numeric_limits<int>::max());
    std::vector<Ref<LevelData>> order;
    while (!left.empty()) {
        // With a draw of 7, A B C D becomes A C D B: 7 % 3 takes C from B C D, then 7 % 2 takes D
        // from B D.
        const auto taken = left.begin() + (order.empty() ? 0 : draw % std::ssize(left));
        order.push_back(*taken);
        left.erase(taken);
    }
    return order;
}

} // namespace

void LevelSequence::LoadLevel(int index, Callback<Level*> callback) {
    VorlaLevel::Instance()->LoadLevel(GetLevel(index).get(), Key(), std::move(callback));
}

void LevelSequence::UnloadLevel(const Callback<>& callback) {
    VorlaLevel::Instance()->UnloadLevel(Key(), callback);
}

void LevelSequenceSimple::Check(const Checker& check) const {
    check.NotEmpty(levels);
}

void LevelSequenceSmart::Step::Check(const Checker& check) const {
    check.NotEmpty(levels);
}

void LevelSequenceSmart::Loop::Check(const Checker& check) const {
    check.NotNegative(levelMin);
    check.NotEmpty(steps);
}

Ref<LevelData> LevelSequenceSmart::GetLevelFromSequence(int index) {
    if (const auto cached = cachedLevels.find(index); cached != cachedLevels.end())
        return cached->second;
    // The search runs from the back, so the last listed loop that has begun wins; loops belong in
    // ascending order of `levelMin`.
    const auto loop =
        std::find_if(loops.rbegin(), loops.rend(), [&](const Loop& each) { return each.levelMin <= index; });
    if (loop == loops.rend())
        return defaultLevel;
    const auto& levels = loop->steps[(index - loop->levelMin) % std::ssize(loop->steps)].levels;
    const int count = static_cast<int>(levels.size());
    // With three levels, index 4 takes place 1 of the order seeded with `seed + 1`.
    return cachedLevels[index] = ShuffleOrdered(levels, seed + index / count)[index % count];
}

} // namespace topsix
