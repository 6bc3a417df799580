#pragma once

#include "framework/core/levels/LevelData.h"

#include <map>

namespace topsix {

/// Says which level each number stands for, from 0 without end. Its levels replace each other.
class LevelSequence : public Asset {
public:
    /// For trying one level out.
    Ref<LevelData> debugLevelData;

    Ref<LevelData> GetLevel(int index) { return GetLevelFromSequence(index); }
    void LoadLevel(int index, Callback<Level*> callback = {});
    void UnloadLevel(const Callback<>& callback = {});

private:
    virtual Ref<LevelData> GetLevelFromSequence(int index) = 0;
    std::string Key() const { return "Sequence_" + AssetName(); }

    REFLECT(LevelSequence, Asset, FIELDS(debugLevelData))
};

/// Goes round one list.
class LevelSequenceSimple : public LevelSequence {
public:
    std::vector<Ref<LevelData>> levels;

    void Check(const Checker& check) const;

private:
    Ref<LevelData> GetLevelFromSequence(int index) override { return levels.at(index % std::ssize(levels)); }

    REFLECT(LevelSequenceSimple, LevelSequence, FIELDS(levels))
};

/// From each loop's first number on, goes round that loop's steps, and takes one of a step's levels in a seeded order.
class LevelSequenceSmart : public LevelSequence {
public:
    struct Step {
        std::vector<Ref<LevelData>> levels;

        void Check(const Checker& check) const;
        REFLECT(Step, void, FIELDS(levels))
    };
    struct Loop {
        int levelMin = 0;
        std::vector<Step> steps;

        void Check(const Checker& check) const;
        REFLECT(Loop, void, FIELDS(levelMin, steps))
    };

    /// For the numbers before any loop.
    Ref<LevelData> defaultLevel;
    int seed = 0;
    std::vector<Loop> loops;

private:
    Ref<LevelData> GetLevelFromSequence(int index) override;

    std::map<int, Ref<LevelData>> cachedLevels;

    REFLECT(LevelSequenceSmart, LevelSequence, FIELDS(defaultLevel, seed, loops))
};

} // namespace topsix
