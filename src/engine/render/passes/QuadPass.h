#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/scene/QuadBatch.h"

namespace topsix {

class Renderer;
class Sky;

/// Draws unlit quads: those of a `QuadBatch`, and the sky's bands. The renderer keeps one. It sets the program and
/// the culling; depth and blending are the caller's.
class QuadPass {
public:
    QuadPass();

    void Draw(Renderer& renderer, const QuadBatch& batch, const Mat4& viewProjection);
    /// Over the whole picture, at the far end of the depth range.
    void DrawSky(Renderer& renderer, const Sky& sky);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    void Flush(Renderer& renderer, const Texture* texture, const Mat4& viewProjection);

    gl::Program plain, textured;
    gl::Geometry geometry;
    /// Four to a quad: bottom left, bottom right, top left, top right.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace topsix
