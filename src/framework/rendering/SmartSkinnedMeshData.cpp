/*
 * Puts a mesh, its materials and its bone binding on a renderer, either one handed in or one that
 * `Generate` creates and sends through the same `Set`.
 */
#include "framework/rendering/SmartSkinnedMeshData.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

void SmartSkinnedMeshData::Set(const SceneObject& root, SkinnedMeshRenderer& skinnedMeshRenderer) const {
    skinnedMeshRenderer.mesh = mesh;
    skinnedMeshRenderer.materials = materials;
    // A list that is given but empty still counts as given; the mesh's own paths serve only when
    // the field is left out.
    skinnedMeshRenderer.Bind(root, bonePaths ? *bonePaths : mesh->BonePaths());
}

SkinnedMeshRenderer* SmartSkinnedMeshData::Generate(SceneObject& parent) const {
    auto* renderer = SceneObject::Create(AssetName(), &parent)->AddComponent<SkinnedMeshRenderer>();
    // Bone paths run from the rig's root, so the parent is passed here and not the new child.
    Set(parent, *renderer);
    return renderer;
}

void SmartSkinnedMeshData::Check(const Checker& check) const {
    check.Required(mesh);
}

} // namespace topsix
