#pragma once

#include "engine/render/scene/SkinnedMeshRenderer.h"

namespace topsix {

/// One look of a character: a mesh and its materials, which any rig with the same bones can wear.
class SmartSkinnedMeshData : public Asset {
public:
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
    /// From the rig's root, in the order of the mesh's bones. Left out, they are the paths that the mesh itself names.
    std::optional<std::vector<std::string>> bonePaths;

    /// Dresses the renderer and binds it to the bones below `root`. A path that leads nowhere is skipped.
    void Set(const SceneObject& root, SkinnedMeshRenderer& skinnedMeshRenderer) const;
    /// A dressed renderer on a new child of the rig's root, named after this asset.
    SkinnedMeshRenderer* Generate(SceneObject& parent) const;

    void Check(const Checker& check) const;

    REFLECT(SmartSkinnedMeshData, Asset, FIELDS(mesh, materials, bonePaths))
};

} // namespace topsix
