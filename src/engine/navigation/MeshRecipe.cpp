/*
 * Turns the solids, patches and gates of a recipe into a Detour mesh by way of a grid of cells.
 * The stages run in a fixed order: boxes are voxelized, solids, areas and gates are written into
 * the cells' labels, and the outlines of equally labelled ground become polygons, which are packed
 * with their area and gates. The stages share `low`, the grid's origin, and the Recast buffers
 * that an earlier one leaves for a later one. A failed step throws, while ground without polygons
 * gives null.
 */
#include "engine/navigation/MeshRecipe.h"

#include "engine/navigation/Navigation.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>

namespace topsix {
namespace {

/// Fine, so that feet stand on the floor and not above it.
constexpr float cellHeight = 0.02f;
// Counts columns, not cells in height. At a `cellSize` of 0.15 the limit is 4000 by 4000 columns,
// about 600 by 600 units.
constexpr double maxCells = 16e6;
/// In cells, or square cells for regions.
constexpr float maxEdgeError = 1.1f, heightSampleSpacing = 6;
constexpr int smallestRegion = 8, mergedRegion = 400;

// A cell's label is 1 + its area + `maxAreas` * its gate's mark, and 0 where nobody walks. Marks are reused in turn:
// they only have to keep the polygons of neighbouring gates apart.
constexpr unsigned char groundLabel = 1;
// Recast's areas end at 63, so 8 areas leave 62 / 8 - 1 = 6 marks, and the highest label is 1 + 7
// + 8 * 6 = 56. Mark 0 means no gate.
constexpr int gateMarks = (RC_WALKABLE_AREA - 1) / Navigation::maxAreas - 1;
// Label 19 splits into area 18 % 8 = 2 and mark 18 / 8 = 2. Label 0 must be sorted out beforehand,
// as its area would be -1.
int AreaOf(int label) {
    return (label - groundLabel) % Navigation::maxAreas;
}
int MarkOf(int label) {
    return (label - groundLabel) / Navigation::maxAreas;
}
// Gates 0 and 6 both get mark 1, so a mark alone does not name a gate; `Describe` also goes by
// position.
int MarkOfGate(int gate) {
    return 1 + gate % gateMarks;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
    if (!done)
        throw std::runtime_error("the navigation mesh is too large: give its surface a larger cellSize");
}

// Serves for one bake, as `boxes` and `low` gather values and are never reset. The recipe is held
// by reference and must outlive it.
class Baker {
public:
    explicit Baker(const MeshRecipe& recipe) : recipe(recipe) {}

    std::unique_ptr<NavigationMesh> Bake() {
        for (const Convex& solid : recipe.solids)
            if (solid.radius == 0)
                boxes.push_back(solid);
        for (const MeshRecipe::Patch& patch : recipe.patches)
            boxes.push_back(patch.shape);
        // Round solids alone end here too: with no box, the bounds in `Voxelize` would stay
        // infinite.
        if (boxes.empty())
            return nullptr;
        Voxelize();
        Label();
        Trace();
        return polygons->npolys > 0 ? Pack() : nullptr;
    }

private:
    // Leaves in `ground` the floors with enough headroom. If the lowest point is y 0, `low.y`
    // becomes -1.5 * 0.02 = -0.03. That floor then lies in the middle of the second cell, whose
    // top is at 0.01, and `Pack` takes the extra half cell off again.
    void Voxelize() {
        Vec3 high(-infinity);
        for (const Convex& box : boxes) {
            low = glm::min(low, box.center - box.Extent());
            high = glm::max(high, box.center + box.Extent());
        }
        // Floors at round heights fall in the middle of a cell, so they all come out half a cell too high.
        low.y = (std::floor(low.y / cellHeight) - 1.5f) * cellHeight;
        high.y += recipe.agentHeight;
        const Vec3 cells = glm::ceil((high - low) / recipe.cellSize);
        Require(cells.x * cells.z <= maxCells);

        const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *field, static_cast<int>(cells.x), static_cast<int>(cells.z), &low.x,
                                    &high.x, recipe.cellSize, cellHeight));
        for (const Convex& box : boxes)
            Rasterize(box, *field);
        // A height of 1.6 makes 80 cells. The filter unlabels floors with less room above them,
        // and must come before compacting, which takes over labelled floors only.
        const int headroom = RoundToInt(recipe.agentHeight / cellHeight);
        rcFilterWalkableLowHeightSpans(&context, headroom, *field);
        Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, *ground));
    }

    /// Undersides are skipped where they cannot be a ceiling, as they cost as much as the floor above them.
    void Rasterize(const Convex& box, rcHeightfield& field) {
        for (int face = 0; face < 6; ++face) {
            Vec3 normal(0), across(0), along(0);
            const int axis = face / 2;
            normal[axis] = face % 2 ? 1 : -1;
            across[(axis + 1) % 3] = along[(axis + 2) % 3] = 1;
            const auto corner = [&](Vec3 offset) {
                return box.center + box.rotation * ((normal + offset) * box.halfSize);
            };
            const Vec3 a = corner(-across - along), b = corner(across - along);
            const Vec3 c = corner(across + along), d = corner(along - across);
            // The cosine of the face's slope: 1 when flat, 0.71 at 45 degrees, negative for an
            // underside.
            const float rise = (box.rotation * normal).y;
            if (rise < 0 && std::max({a.y, b.y, c.y, d.y}) < low.y + recipe.stepHeight)
                continue;
            const unsigned char label = rise >= std::cos(Radians(recipe.maxSlope)) ? groundLabel : RC_NULL_AREA;
            // With the last argument at 1, tops within one cell of each other keep the higher
            // label. Floor thus stays walkable along its edge, where the unlabelled side of the
            // box ends at the same height.
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, label, field, 1) &&
                    rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, label, field, 1));
        }
    }

    /// Gives a new label to each walkable cell that has the shape `lift` above its floor.
    template <class F>
    void Relabel(const Convex& shape, float lift, F&& relabel) {
        // Gates do not count towards the grid's bounds and may stick out of it, so the range is
        // cut to the grid at both ends.
        const Vec3 extent = shape.Extent();
        const glm::ivec3 first = glm::max((shape.center - extent - low) / recipe.cellSize, 0.f);
        const glm::ivec3 last = (shape.center + extent - low) / recipe.cellSize;
        for (int z = first.z; z <= std::min(last.z, ground->height - 1); ++z)
            for (int x = first.x; x <= std::min(last.x, ground->width - 1); ++x) {
                const rcCompactCell cell = ground->cells[x + z * ground->width];
                for (int i = cell.index; i < static_cast<int>(cell.index + cell.count); ++i) {
                    const Vec3 point = low + Vec3((x + 0.5f) * recipe.cellSize, ground->spans[i].y * cellHeight + lift,
                                                  (z + 0.5f) * recipe.cellSize);
                    unsigned char& label = ground->areas[i];
                    if (label != RC_NULL_AREA && std::abs(point.y - shape.center.y) <= extent.y &&
                        shape.Contains(point))
                        label = static_cast<unsigned char>(relabel(label));
                }
            }
    }

    /// The feet that the gate stops.
    Convex Reach(Convex gate) const {
        // Together these two lines lower the bottom by `agentHeight` and keep the top: for an
        // agent of 1.6, an upright gate from y 1 to 2 becomes -0.6 to 2. The radius then widens it
        // by at least a cell.
        gate.center.y -= recipe.agentHeight / 2;
        gate.halfSize.y += recipe.agentHeight / 2;
        gate.radius = std::max(recipe.agentRadius, recipe.cellSize);
        return gate;
    }

    // The order matters. Solids are cut out before the erosion, so that it keeps its distance from
    // them too. Gates follow patches, because a patch replaces the whole label and would wipe out
    // a gate's mark.
    void Label() {
        // Only faces were rasterized, which leaves floor inside every tall box.
        for (const Convex& solid : recipe.solids)
            for (const float lift : {recipe.stepHeight, (recipe.stepHeight + recipe.agentHeight) / 2})
                Relabel(solid, lift, [](int) { return RC_NULL_AREA; });
        Require(rcErodeWalkableArea(&context, RoundToInt(recipe.agentRadius / recipe.cellSize), *ground));
        for (MeshRecipe::Patch patch : recipe.patches) {
            // Floors come out half a cell too high and would miss a box of no height, so this copy
            // reaches 0.04 up and down.
            patch.shape.halfSize.y = 2 * cellHeight;
            Relabel(patch.shape, 0, [&](int) { return groundLabel + patch.area; });
        }
        // Keeps the area but replaces the mark, so the last of several overlapping gates leaves
        // its own. Gate 7 on area 2 writes 1 + 2 + 8 * 2 = 19.
        for (int gate = 0; gate < std::ssize(recipe.gates); ++gate)
            Relabel(Reach(recipe.gates[gate]), 0,
                    [&](int label) { return groundLabel + AreaOf(label) + Navigation::maxAreas * MarkOfGate(gate); });
    }

    // Each step needs the result of the one before. Recast's regions do not cross from one label
    // to another, which is what gives areas and gates polygons of their own. Without contours
    // `polygons` stays empty.
    void Trace() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildDistanceField(&context, *ground) &&
                rcBuildRegions(&context, *ground, 0, smallestRegion, mergedRegion) &&
                rcBuildContours(&context, *ground, maxEdgeError, 0, *contours));
        if (contours->nconts > 0)
            Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
                    rcBuildPolyMeshDetail(&context, *polygons, *ground, heightSampleSpacing * recipe.cellSize,
                                          2 * cellHeight, *heights));
    }

    Vec3 MiddleOf(int polygon) const {
        Vec4 sum(0);
        const unsigned short* corners = &polygons->polys[polygon * 2 * polygons->nvp];
        for (int i = 0; i < polygons->nvp && corners[i] != RC_MESH_NULL_IDX; ++i) {
            const unsigned short* corner = &polygons->verts[corners[i] * 3];
            sum += Vec4(corner[0], corner[1], corner[2], 1);
        }
        // `sum.w` has counted the corners. Their mean is in cells from `low`, and lies inside
        // since the polygons are convex.
        return low + Vec3(sum) / sum.w * Vec3(recipe.cellSize, cellHeight, recipe.cellSize);
    }

    // Tries the gates with other marks as well, because a cell under two gates kept only the later
    // mark. Mark 0 skips them all.
    NavigationMesh::Polygon Describe(int index) const {
        const int label = polygons->areas[index];
        NavigationMesh::Polygon polygon{AreaOf(label)};
        for (int gate = 0; MarkOf(label) > 0 && gate < std::ssize(recipe.gates); ++gate) {
            Convex reach = Reach(recipe.gates[gate]);
            // Outlines are smoothed, so a gate's own polygons may stick out of it.
            if (MarkOfGate(gate) == MarkOf(label))
                reach.radius += maxEdgeError * recipe.cellSize;
            if (reach.Contains(MiddleOf(index)))
                polygon.gates.push_back(gate);
        }
        return polygon;
    }

    std::unique_ptr<NavigationMesh> Pack() {
        std::vector<NavigationMesh::Polygon> described;
        for (int i = 0; i < polygons->npolys; ++i)
            described.push_back(Describe(i));
        // Down to the true floor; Recast lifts its height samples by a further cell.
        polygons->bmin[1] -= cellHeight / 2;
        // For a floor at y 0 the samples stand at 0.03, and this brings them back to 0.
        for (int i = 0; i < heights->nverts; ++i)
            heights->verts[i * 3 + 1] -= cellHeight * 1.5f;

        // Borrows the arrays, which Detour copies into `data` with the polygons in the same order.
        // `NavigationMesh` relies on that to match `described` to them by index, and takes over
        // `data`.
        dtNavMeshCreateParams source{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .detailMeshes = heights->meshes,
                                     .detailVerts = heights->verts,
                                     .detailVertsCount = heights->nverts,
                                     .detailTris = heights->tris,
                                     .detailTriCount = heights->ntris,
                                     .walkableHeight = recipe.agentHeight,
                                     .walkableRadius = recipe.agentRadius,
                                     .walkableClimb = recipe.stepHeight,
                                     .cs = recipe.cellSize,
                                     .ch = cellHeight};
        rcVcopy(source.bmin, polygons->bmin);
        rcVcopy(source.bmax, polygons->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&source, &data, &size));
        return std::make_unique<NavigationMesh>(data, size, std::move(described));
    }

    const MeshRecipe& recipe;
    const int climb = RoundToInt(recipe.stepHeight / cellHeight);
    rcContext context{false};
    std::vector<Convex> boxes;
    Vec3 low{infinity};
    Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::unique_ptr<NavigationMesh> Bake(const MeshRecipe& recipe) {
    return Baker(recipe).Bake();
}

} // namespace topsix
