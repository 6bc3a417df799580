/*
 * Registers the particle types with the engine in a single `AddTypes` call.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/SceneParticles.h"

namespace topsix {

void AddParticleTypes() {
    AddTypes<CanvasParticles, ParticleSystem, SceneParticles>();
}

} // namespace topsix
