#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix {

/// A page of the services' debug console: the module it belongs to and the panel that shows it.
struct DebugElement {
    DebugElement() = default;
    DebugElement(std::string moduleName, SceneObject* debugPanel)
        : moduleName(std::move(moduleName)), debugPanel(debugPanel) {}

    std::string moduleName;
    Handle<SceneObject> debugPanel;

    REFLECT(DebugElement, void, FIELDS(moduleName, debugPanel))
};

} // namespace topsix
