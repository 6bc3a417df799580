#pragma once

#include "engine/navigation/NavigationMesh.h"

namespace topsix {

/// All that a navigation mesh is made from. The measures are those of `NavigationSurface`.
struct MeshRecipe {
    struct Patch {
        /// A box of no height.
        Convex shape;
        int area;
    };

    float agentRadius, agentHeight, stepHeight, maxSlope, cellSize;
    /// Boxes can be walked on; round shapes are only in the way.
    std::vector<Convex> solids;
    std::vector<Patch> patches;
    /// Boxes that get polygons of their own, which can be closed later.
    std::vector<Convex> gates;
};

/// Null when there is nothing to walk on. Throws when the ground is too large for its grain.
std::unique_ptr<NavigationMesh> Bake(const MeshRecipe& recipe);

} // namespace topsix
