#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace topsix {

class NavigationAgent;
class NavigationSurface;

/// The run's running surfaces and agents. Once a frame it puts each agent in the crowd of its surface and moves them.
class NavigationWorld : public Tracked {
public:
    NavigationWorld();

    std::vector<NavigationSurface*> surfaces;
    std::vector<NavigationAgent*> agents;

private:
    void Step();
    void Place(NavigationAgent& agent);
};

} // namespace topsix
