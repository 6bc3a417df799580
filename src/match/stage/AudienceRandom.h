#pragma once

#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace topsix::Audiences {

/// The audience's own random source, seeded by the platform once a run, so that its idle picks leave the game's
/// other draws as they are.
inline Random& AudienceRandom() {
    struct Source {
        Random random;
    };
    return PerRun<Source>().random;
}

} // namespace topsix::Audiences
