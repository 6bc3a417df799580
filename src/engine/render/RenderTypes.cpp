/*
 * Registers the types of rendering, from meshes, materials and the sky to cameras, lights and
 * portraits, in one call.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/portraits/Portrait.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

void AddRenderTypes() {
    AddTypes<Mesh, Material, Sky, MeshRenderer, SkinnedMeshRenderer, Camera, Light, Portrait>();
}

} // namespace topsix
