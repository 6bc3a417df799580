/*
 * Wraps a Detour mesh of a single tile and answers where the nearest open ground is and which
 * polygons lead to a goal. `CloseGates` writes each polygon's area bit, or 0 when a gate closes
 * it, and both searches go by these flags. `polygons` runs parallel to the tile's polygons, so one
 * index serves both.
 */
#include "engine/navigation/NavigationMesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace topsix {
namespace {

// When a search runs out of nodes, it gives the way to the best polygon so far, which `FindRoute`
// reports as partial.
constexpr int maxSearchNodes = 2048;
/// What a crowd's corridor holds.
constexpr int maxRoutePolygons = 255;

} // namespace

NavigationMesh::NavigationMesh(unsigned char* data, int size, std::vector<Polygon> polygons)
    : polygons(std::move(polygons)) {
    if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA)) || dtStatusFailed(query.init(&mesh, maxSearchNodes)))
        throw std::runtime_error("the navigation mesh could not be set up");
    // Detour's non-const `getTile` is private, hence `as_const`.
    firstPolygon = mesh.getPolyRefBase(std::as_const(mesh).getTile(0));
}

void NavigationMesh::CloseGates(const std::vector<bool>& closed) {
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const bool blocked = std::ranges::any_of(polygons[i].gates, [&](int gate) { return closed[gate]; });
        // Area 2 gets flag 4. A flag of 0 matches no mask.
        mesh.setPolyFlags(RefOf(i), blocked ? 0 : 1 << polygons[i].area);
    }
}

std::optional<NavigationMesh::Spot> NavigationMesh::Nearest(Vec3 point, float maxDistance, int areaMask) const {
    const dtMeshTile& tile = *mesh.getTile(0);
    std::optional<Spot> nearest;
    // Detour's own search prefers what lies under the point to what is nearest, and measures in a box.
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const dtPoly& polygon = tile.polys[i];
        if (!(polygon.flags & areaMask))
            continue;
        Vec2 low(infinity), high(-infinity);
        for (int corner = 0; corner < polygon.vertCount; ++corner) {
            const float* place = &tile.verts[polygon.verts[corner] * 3];
            low = glm::min(low, Vec2(place[0], place[2]));
            high = glm::max(high, Vec2(place[0], place[2]));
        }
        // The flat distance to the bounding rectangle is never more than that to the polygon, so
        // this skips no nearer one.
        if (const Vec2 flat(point.x, point.z); glm::distance(flat, glm::clamp(flat, low, high)) > maxDistance)
            continue;
        Vec3 closest(0);
        if (dtStatusSucceed(query.closestPointOnPoly(RefOf(i), &point.x, &closest.x, nullptr)) &&
            glm::distance(point, closest) <= maxDistance) {
            nearest = {RefOf(i), closest};
            maxDistance = glm::distance(point, closest);
        }
    }
    return nearest;
}

NavigationMesh::Route NavigationMesh::FindRoute(Spot start, Vec3 goal) const {
    // With all ground closed, the route stays at its start.
    const Spot end = Nearest(goal, infinity).value_or(start);
    const dtQueryFilter open;
    Route route{std::vector<dtPolyRef>(maxRoutePolygons), end.position, false};
    int count = 0;
    query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &open, route.polygons.data(), &count,
                   maxRoutePolygons);
    route.polygons.resize(count);
    if (route.polygons.empty())
        route.polygons.push_back(start.polygon);
    // Also true when the way is longer than `maxRoutePolygons` and was cut off.
    route.partial = route.polygons.back() != end.polygon;
    if (route.partial)
        query.closestPointOnPoly(route.polygons.back(), &end.position.x, &route.end.x, nullptr);
    return route;
}

} // namespace topsix
