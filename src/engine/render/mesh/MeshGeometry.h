#pragma once

#include "engine/render/mesh/Bounds.h"
#include "engine/render/mesh/PlacedShape.h"

#include <array>
#include <cstdint>

namespace topsix {

/// A vertex carries its part's whole look, so that parts of any look share a draw call. Bytes stand for 0 to 1;
/// in a direction, 1 to 255 stand for -1 to 1.
struct MeshVertex {
    /// What a full byte of rim or gloss stands for.
    static constexpr float strongestShine = 4;

    Vec3 position;
    std::array<std::uint8_t, 3> normal;
    /// 0 for the mesh's own space, else one more than the bone's index.
    std::uint8_t slot;
    /// Red, green and blue hold the part's own share only: the renderer's colour times `tint` is added.
    std::array<std::uint8_t, 4> color;
    /// `rim` is the cube root of the strength, as the shader cubes it along with the angle.
    std::uint8_t tint, unlit, rim, gloss;
    /// From the middle for a radial fade, in x and y; whether the contour fades, in z.
    std::array<std::uint8_t, 4> fade;
};

/// The triangles of a mesh that are drawn in the same way.
struct MeshSection {
    struct Kind {
        Blend blend = Blend::Opaque;
        int material = 0;
        /// False where neither rim nor gloss need working out.
        bool shiny = false;
        /// Fading discs lie on the floor, under whatever else is transparent, and need no order among themselves.
        bool shadow = false;

        auto operator<=>(const Kind&) const = default;
    };

    Kind kind;
    /// By slot, three to a triangle, such that `cross(b - a, c - a)` points outward.
    std::vector<std::vector<std::uint32_t>> indices;
    /// Around those that follow no bone.
    Bounds bounds;
};

/// A mesh at one level of detail.
struct MeshGeometry {
    MeshGeometry(const std::vector<PlacedShape>& shapes, int boneCount, float pixelsPerUnit);

    std::vector<MeshVertex> vertices;
    /// Opaque first, then transparent, then additive.
    std::vector<MeshSection> sections;
    int triangleCount = 0;
};

} // namespace topsix
