/*
 * Draws quads as two triangles each, plain or textured. Draw and DrawSky append corners to one
 * shared vertex array; Flush adds the indices, uploads both, empties the vertex array and draws,
 * so the next call starts afresh. The sky uses the plain program with an identity matrix, its
 * bands being given straight in clip space.
 */
#include "engine/render/passes/QuadPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/lighting/Sky.h"

#include <GLES3/gl3.h>

namespace topsix {

namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;

void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = viewProjection * vec4(position, 1.);
}
)";

constexpr const char* fragmentSource = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = color * TEXEL;
}
)";

const Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

} // namespace

// One source gives both programs. In the plain one a factor of 1 replaces the lookup, so it needs
// no texture bound.
QuadPass::QuadPass()
    : plain(vertexSource, fragmentSource, "#define TEXEL 1."),
      textured(vertexSource, fragmentSource, "#define TEXEL texture(picture, uv)"),
      geometry(sizeof(Vertex),
               {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}},
               gl::Geometry::Usage::EveryFrame) {}

void QuadPass::Draw(Renderer& renderer, const QuadBatch& batch, const Mat4& viewProjection) {
    for (const WorldQuad& quad : batch.quads) {
        // Multiplied by alpha to suit the caller's blending: alpha 0.5 halves the colour and
        // covers half, while an additive quad gets alpha 0 and covers nothing.
        const Color color = quad.color.WithAlpha(batch.additive ? 0 : 1) * quad.color.a;
        for (const Vec2 corner : corners) {
            const Vec3 position = quad.center + quad.right * (2 * corner.x - 1) + quad.up * (2 * corner.y - 1);
            vertices.push_back({position, quad.uv.PointAt(corner), color});
        }
    }
    Flush(renderer, batch.texture, viewProjection);
}

void QuadPass::DrawSky(Renderer& renderer, const Sky& sky) {
    const int last = std::ssize(sky.colors) - 1;
    // Three colours make two bands with edges at y = 1, 0 and -1. A single colour still makes one
    // band, and the std::min below gives both its edges that colour.
    const int bands = std::max(last, 1);
    for (int band = 0; band < bands; ++band) {
        for (const Vec2 corner : corners) {
            const int step = band + int(corner.y);
            const Vec3 position(2 * corner.x - 1, 1 - 2.f * step / bands, 1);
            vertices.push_back({position, corner, sky.colors[std::min(step, last)].WithAlpha(1)});
        }
    }
    Flush(renderer, nullptr, Mat4(1));
}

void QuadPass::Flush(Renderer& renderer, const Texture* texture, const Mat4& viewProjection) {
    indices.clear();
    // The second quad starts at vertex 4 and gives 4, 5, 6 and 6, 5, 7.
    for (std::uint32_t first = 0; first < vertices.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    geometry.SetVertices(vertices);
    geometry.SetIndices(indices);
    vertices.clear();

    const gl::Program& program = texture ? textured : plain;
    program.Use();
    program.Set("viewProjection", viewProjection);
    if (texture)
        renderer.Bind(*texture, 0);
    // World quads can be seen from either side, and the sky's corners run downwards, which
    // reverses their winding.
    glDisable(GL_CULL_FACE);
    renderer.Draw(geometry);
}

} // namespace topsix
