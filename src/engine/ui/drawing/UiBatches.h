#pragma once

#include "engine/core/Rect.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/ui/drawing/UiVertex.h"

#include <array>
#include <map>

namespace topsix {

class Renderer;
class Texture;

/// Gathers the UI's quads and draws them in few calls, looking as though they had been drawn one by one.
///
/// A stroke joins an earlier batch of its own material when it overlaps nothing that has come since. That keeps the
/// programs cheap. Where this leaves too many batches, neighbours share a program that can draw both.
class UiBatches {
public:
    struct Material {
        unsigned features = 0;
        const Texture* picture = nullptr;
        const Texture* atlas = nullptr;

        bool operator==(const Material&) const = default;
    };

    UiBatches();

    /// A stroke: quads of four vertices each, and the pixels that they may touch.
    void Add(const Material& material, std::span<const UiVertex> quads, const Rect& bounds);
    /// Draws what was added with the GL state as it is, and forgets it.
    void Draw(Renderer& renderer, const Mat4& viewProjection);

private:
    struct Stroke {
        Rect bounds;
        std::uint32_t firstVertex, endVertex;
    };
    struct Batch {
        Material material;
        std::vector<Stroke> strokes;
        float area = 0;
    };

    Batch& BatchFor(const Material& material, const Rect& bounds);
    /// False when no two neighbours can be drawn together.
    bool MergeCheapestPair();
    const gl::Program& ProgramFor(unsigned features);

    std::vector<UiVertex> vertices;
    std::vector<Batch> batches;
    gl::Geometry geometry;
    std::map<unsigned, gl::Program> programs;
};

} // namespace topsix
