#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <vector>

namespace topsix {

class Texture;

/// An unlit rectangle in the world, seen from both sides.
struct WorldQuad {
    Vec3 center{0};
    /// From the centre to the middle of the right and of the top edge.
    Vec3 right{0}, up{0};
    Color color;
    Rect uv{Vec2(0), Vec2(1)};
};

/// Quads that take one draw call, in their order. The batch is sorted among the other transparent things as a whole.
/// See `RenderScene::onCollectQuads`.
struct QuadBatch {
    std::vector<WorldQuad> quads;
    /// In colour; plain white when null. It must live until the frame has been drawn.
    const Texture* texture = nullptr;
    bool additive = false;
    int layer = 0;
    /// As `Material::order`.
    int order = 0;
};

} // namespace topsix
