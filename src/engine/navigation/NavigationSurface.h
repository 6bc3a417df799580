#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace topsix {

class Crowd;
class NavigationMesh;
class NavigationObstacle;
struct MeshRecipe;

/// Makes a navigation mesh of the running colliders and `NavigationArea`s on and below its object; triggers and the
/// colliders of bodies and agents are left out. The mesh is built when it is first needed, stays as and where it was
/// built, and is dropped when the surface stops running.
class NavigationSurface : public Component {
public:
    NavigationSurface();
    ~NavigationSurface() override;

    /// How far the mesh keeps from walls and edges.
    float agentRadius = 0.3f;
    float agentHeight = 1.6f;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    /// The mesh's grain. Half of it takes four times as long to build.
    float cellSize = 0.15f;

    /// Drops the mesh and builds it now, from what is in place. Walking agents carry on over the new one.
    void Build();

    /// Up to date with its obstacles. Null when it is not running or there is nothing to walk on.
    NavigationMesh* CurrentMesh();

    void Check(const Checker& check) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationObstacle;
    friend class NavigationWorld;
    struct KnownObstacle {
        Handle<NavigationObstacle> obstacle;
        Convex shape;
    };

    void Drop();
    MeshRecipe Survey();
    void ObstacleSwitched(const NavigationObstacle& obstacle);

    std::unique_ptr<NavigationMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    std::vector<KnownObstacle> obstacles;
    bool built = false;
    bool obstaclesChanged = false;

    REFLECT(NavigationSurface, Component, FIELDS(agentRadius, agentHeight, stepHeight, maxSlope, cellSize))
};

} // namespace topsix
