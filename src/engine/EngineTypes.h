#pragma once

namespace topsix {

/// Puts the engine's components and data assets in the list of types.
void AddEngineTypes();

// One for each folder, in that folder's `<Folder>Types.cpp`.
void AddGraphicsTypes();
void AddParticleTypes();
void AddRenderTypes();
void AddAnimationTypes();
void AddSceneTypes();
void AddPhysicsTypes();
void AddNavigationTypes();
void AddCamerasTypes();
void AddUiTypes();
void AddTextTypes();

} // namespace topsix
