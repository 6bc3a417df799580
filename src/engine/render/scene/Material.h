#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/mesh/MeshPart.h"

namespace topsix {

/// How a renderer shows its mesh. Materials are shared: to change one object's colour, use `MeshRenderer::SetColor`.
class Material : public Asset {
public:
    /// Each part takes its `tint` share of this colour. The alpha counts for all parts, and below 1 makes them
    /// transparent.
    Color color;
    /// For the parts that are opaque by themselves.
    Blend blend = Blend::Opaque;
    bool unlit = false;
    /// Transparent things are drawn by rising order, and within one order from far to near.
    int order = 0;

    REFLECT(Material, Asset, FIELDS(color, blend, unlit, order))
};

} // namespace topsix
