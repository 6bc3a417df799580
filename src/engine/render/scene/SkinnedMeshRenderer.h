#pragma once

#include "engine/render/scene/MeshRenderer.h"

namespace topsix {

/// Shows a mesh whose parts follow the bones of a rig. A bone is any scene object; while one is scaled to nothing,
/// its parts cost no triangles.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// An authored mesh is bound below this object at creation; below the renderer's own when it is not set.
    Handle<SceneObject> rig;
    Handle<SceneObject> rootBone;
    /// In the order of the mesh's `BonePaths`. The parts of a bone that is missing follow the renderer's object.
    std::vector<Handle<SceneObject>> bones;

    /// Makes the objects at these paths below `root` the bones, skipping paths that lead nowhere. The first becomes
    /// the root bone unless there is one.
    void Bind(const SceneObject& root, const std::vector<std::string>& paths);
    /// Puts on another mesh and binds it by its own paths. A bone that the rig lacks is logged as an error.
    void Wear(Ref<Mesh> look, const SceneObject& root);

    const SceneObject& Carrier(int bone) const override;

protected:
    void OnCreate() override;

    REFLECT(SkinnedMeshRenderer, MeshRenderer, FIELDS(rig, rootBone, bones))
};

} // namespace topsix
