/*
 * Lists renderers with the scene while they run, and answers which material a part uses and how
 * much space the mesh takes up. Carrier is the hook by which a subclass lets parts follow other
 * objects, and WorldBounds respects it.
 */
#include "engine/render/scene/MeshRenderer.h"

#include "engine/core/Application.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

const Material& MeshRenderer::MaterialAt(int index) const {
    return index < std::ssize(materials) && materials[index] ? *materials[index] : PerRun<Material>();
}

const SceneObject& MeshRenderer::Carrier(int) const {
    return *GetObject();
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds all;
    // Starts at -1 to include the parts that follow no bone. Without a mesh the loop does not run.
    for (int bone = -1; mesh && bone < std::ssize(mesh->BonePaths()); ++bone)
        if (const Mat4& placement = Carrier(bone).LocalToWorld(); !IsCollapsed(placement))
            all.Add(mesh->GetBounds(bone).Transformed(placement));
    return all;
}

void MeshRenderer::OnEnable() {
    PerRun<RenderScene>().renderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(PerRun<RenderScene>().renderers, this);
}

bool IsCollapsed(const Mat4& localToWorld) {
    constexpr float smallestScale = 1e-3f;
    // A shape that is squashed along one axis only still shows as a sheet.
    int flatAxes = 0;
    // The matrix columns are the scaled axes. Scales of 1, 1 and 0 leave one flat axis and still
    // show; 0, 0 and 1 leave two and count as collapsed.
    for (int axis = 0; axis < 3; ++axis)
        flatAxes += glm::dot(localToWorld[axis], localToWorld[axis]) < smallestScale * smallestScale;
    return flatAxes >= 2;
}

} // namespace topsix
