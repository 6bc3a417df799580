#pragma once

#include "engine/core/Rect.h"
#include "engine/particles/ParticleLook.h"
#include "engine/render/Texture.h"

namespace topsix {

/// The pictures of the particle shapes, white, in one texture: `PerRun<ParticleSprites>()`.
class ParticleSprites {
public:
    ParticleSprites();

    const Texture& Sheet() const { return sheet; }
    /// The picture that suits a particle of so many pixels across.
    Rect UvOf(ParticleShape shape, float pixels) const;

private:
    Texture sheet;
};

} // namespace topsix
