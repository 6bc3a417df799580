#pragma once

#include "engine/core/Random.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"

namespace topsix {

/// The random source of the studio's audience, apart from the game's other draws so that the spectators' idle picks
/// leave them as they are. Seeded by the platform when it is made, so that a seed and a script replay the crowd.
class RandomManager : public SingletonAutoInitialize<RandomManager> {
public:
    /// In [0, 1): a draw of its own, since a double just below 1 would round up to 1 as a float.
    float NextFloat() { return random.Value(); }
    double NextDouble() { return random.Double(); }
    /// In [0, 2^31 - 1).
    int Next() { return Next(0, maxValue); }
    /// In [0, `max`); 0 when that is empty.
    int Next(int max) { return Next(0, max); }
    /// In [`min`, `max`); `min` when that is empty.
    int Next(int min, int max) { return random.Range(min, max); }

protected:
    void OnInstantiate() override;

private:
    static constexpr int maxValue = 0x7FFFFFFF;

    Random random{0};

    REFLECT(RandomManager, SingletonAutoInitialize)
};

} // namespace topsix
