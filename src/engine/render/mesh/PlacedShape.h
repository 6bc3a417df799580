#pragma once

#include "engine/render/mesh/MeshPart.h"

namespace topsix {

/// A colour that takes a share of the renderer's.
struct Paint {
    Color color;
    float tint = 1;
};

/// How a shape looks, once all that it takes from the parts around it is known.
struct Look {
    Paint top;
    std::optional<Paint> bottom;
    float alpha = 1;
    float unlit = 0;
    float rim = 0.35f;
    float gloss = 0.18f;
    float detail = 1;
    MeshSide side = MeshSide::Outside;
    MeshFade fade = MeshFade::None;
    Blend blend = Blend::Opaque;
    int material = 0;
};

/// One shape of a mesh, with groups and mirrors worked out.
struct PlacedShape {
    const MeshPart* part = nullptr;
    /// Into the space of the bone, or of the mesh.
    Mat4 placement{1};
    int bone = -1;
    Look look;
};

/// The shapes in their authored order. They point into `parts`. Bones that `bonePaths` lacks are added to it.
std::vector<PlacedShape> PlaceShapes(const std::vector<MeshPart>& parts, std::vector<std::string>& bonePaths);

} // namespace topsix
