#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"

namespace topsix {

/// A number that is drawn anew for each use. In an asset: `[min, max]`, or one number.
struct RandomSpan {
    float min = 0, max = 0;

    float Draw(Random& random) const { return random.Range(min, max); }

    bool ReadShorthand(const Node& node, Reader& reader);
    void Check(const Checker& check) const;
    REFLECT(RandomSpan, void, FIELDS(min, max))
};

} // namespace topsix
