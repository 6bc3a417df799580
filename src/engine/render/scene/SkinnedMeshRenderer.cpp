/*
 * Ties the bones of a mesh to scene objects found by path below a root. OnCreate does so for a
 * mesh that was set beforehand and Wear for one put on later; both fill the list that Carrier
 * reads.
 */
#include "engine/render/scene/SkinnedMeshRenderer.h"

#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace topsix {

void SkinnedMeshRenderer::Bind(const SceneObject& root, const std::vector<std::string>& paths) {
    bones.clear();
    for (const std::string& path : paths)
        if (SceneObject* bone = root.Find(path))
            bones.emplace_back(bone);
    if (!rootBone && !bones.empty())
        rootBone = bones.front();
}

void SkinnedMeshRenderer::Wear(Ref<Mesh> look, const SceneObject& root) {
    mesh = std::move(look);
    for (const std::string& path : mesh->BonePaths())
        if (!root.Find(path))
            Log::Error("The mesh '{}' needs the bone '{}' below '{}'", mesh->AssetName(), path, root.Path());
    Bind(root, mesh->BonePaths());
}

const SceneObject& SkinnedMeshRenderer::Carrier(int bone) const {
    // An index of -1, one past the list or a handle without an object falls back to the renderer's
    // own object.
    const SceneObject* found = bone >= 0 && bone < std::ssize(bones) ? bones[bone].Get() : nullptr;
    return found ? *found : *GetObject();
}

void SkinnedMeshRenderer::OnCreate() {
    // Bones that are already bound are kept.
    if (mesh && bones.empty())
        Wear(mesh, rig ? *rig : *GetObject());
}

} // namespace topsix
