#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace topsix {

enum class MeshSide { Outside, Inside, Both };
REFLECT_ENUM(MeshSide, Outside, Inside, Both)

/// `Radial` thins out from the middle of a disc or quad, `Edge` towards a round shape's contour.
enum class MeshFade { None, Radial, Edge };
REFLECT_ENUM(MeshFade, None, Radial, Edge)

enum class Blend { Opaque, Transparent, Additive };
REFLECT_ENUM(Blend, Opaque, Transparent, Additive)

/// One entry of a mesh as it is authored: at most one shape, and any number of parts placed relative to it.
/// docs/authoring.md explains each field.
struct MeshPart {
    std::string name;

    std::optional<Vec3> sphere, dome, box;
    std::optional<Vec2> cylinder, cone, prism, torus, ring, disc, quad, beam;
    std::optional<float> capsule;
    std::vector<Vec2> outline;

    float round = 0;
    std::optional<float> top;
    int sides = 0;
    std::optional<Vec2> arc;
    Vec3 from{0}, to{0};
    float depth = 0.1f;

    Vec3 at{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    std::optional<Vec2> on;
    float lift = 0;
    bool mirror = false;

    // Where one of these is not set, the enclosing part's holds.
    std::optional<Vec3> surface;
    std::optional<std::string> bone;
    std::optional<Color> color, bottom;
    std::optional<float> tint, bottomTint, alpha, unlit, rim, gloss, detail;
    std::optional<MeshSide> side;
    std::optional<MeshFade> fade;
    std::optional<Blend> blend;
    std::optional<int> material;

    std::vector<MeshPart> parts;

    int ShapeCount() const;

    void Check(const Checker& check) const;
    REFLECT(MeshPart, void,
            FIELDS(name, sphere, dome, box, cylinder, cone, prism, torus, ring, disc, quad, beam, capsule, outline,
                   round, top, sides, arc, from, to, depth, at, rotation, scale, on, lift, mirror, surface, bone, color,
                   bottom, tint, bottomTint, alpha, unlit, rim, gloss, detail, side, fade, blend, material, parts))
};

} // namespace topsix
