#pragma once

#include "engine/render/scene/QuadBatch.h"

namespace topsix {

class ParticleSystem;

/// The space in which particles are to be drawn, and how it is seen.
struct ParticleView {
    /// From the system's own space.
    Mat4 transform{1};
    Vec3 right = axisRight, up = axisUp, forward = axisForward;
    float pixelsPerUnit = 1;
};

/// The system's particles as quads on the sheet of `ParticleSprites`, oldest first.
std::vector<WorldQuad> ParticleQuads(const ParticleSystem& system, const ParticleView& view);

} // namespace topsix
