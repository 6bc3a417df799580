#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Material.h"
#include "engine/scene/Component.h"

namespace topsix {

/// Shows a mesh at its object, to the cameras that draw the object's layer. Renderers that share a mesh are drawn
/// together, whatever their colours.
class MeshRenderer : public Component {
public:
    Ref<Mesh> mesh;
    /// By the parts' `material` number. Where there is none, a part is lit and its tint is white.
    std::vector<Ref<Material>> materials;

    /// The first material's colour, as this renderer alone shows it.
    Color GetColor() const { return color.value_or(MaterialAt(0).color); }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color = GetColor().WithAlpha(alpha); }

    const Material& MaterialAt(int index) const;
    /// The object that carries the parts of a bone of the mesh, or with -1 those that follow none.
    virtual const SceneObject& Carrier(int bone) const;
    /// Around the parts as they stand now, hidden bones aside.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Color> color;

    REFLECT(MeshRenderer, Component, FIELDS(mesh, materials, color))
};

/// Whether a bone is scaled to nothing, which takes its parts out of the picture.
bool IsCollapsed(const Mat4& localToWorld);

} // namespace topsix
