#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// Marks an object of the walking ground for people who edit a set. It does nothing.
class NavMeshHelper : public Component {
    REFLECT(NavMeshHelper, Component)
};

} // namespace topsix
