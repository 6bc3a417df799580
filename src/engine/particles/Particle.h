#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace topsix {

/// One speck of an effect, in the space of its system's object.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 1;
    /// In degrees, and degrees a second.
    float angle = 0, spin = 0;
    float age = 0, lifetime = 1;
    /// From 0 to 1; keeps it from swaying and tumbling in step with the others.
    float phase = 0;

    /// From 0 at its birth to 1 at its end.
    float Progress() const { return age / lifetime; }
};

} // namespace topsix
