#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/physics/Convex.h"

#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

namespace topsix {

/// The polygons that can be walked on, and the ways across them. For this folder's source files only.
class NavigationMesh {
public:
    struct Polygon {
        int area;
        /// Any one of these closes it.
        std::vector<int> gates;
    };
    struct Spot {
        dtPolyRef polygon;
        Vec3 position;
    };
    struct Route {
        std::vector<dtPolyRef> polygons;
        Vec3 end;
        /// Whether it ends short of the goal, which cannot be reached.
        bool partial;
    };

    /// Takes over Detour's data. Nothing is walkable before the first `CloseGates`.
    NavigationMesh(unsigned char* data, int size, std::vector<Polygon> polygons);

    /// One entry for each gate of the recipe.
    void CloseGates(const std::vector<bool>& closed);

    std::optional<Spot> Nearest(Vec3 point, float maxDistance, int areaMask = Navigation::allAreas) const;
    /// To the spot nearest the goal, or as near to that as one can get.
    Route FindRoute(Spot start, Vec3 goal) const;

    dtNavMesh& Detour() { return mesh; }

private:
    dtPolyRef RefOf(std::size_t polygon) const { return firstPolygon + static_cast<dtPolyRef>(polygon); }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtPolyRef firstPolygon = 0;
    std::vector<Polygon> polygons;
};

} // namespace topsix
