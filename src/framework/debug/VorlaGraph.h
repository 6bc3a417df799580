#pragma once

#include "engine/scene/Template.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

/// Shows or hides the performance overlay over the game, for testers; the settings' debug button switches it.
class VorlaGraph : public Singleton<VorlaGraph> {
public:
    Template<> monitorManagerTemplate{"templates/debug/frame_rate_monitor"};

    /// Shows a fresh overlay, in place of the one shown already.
    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(monitorManager); }

private:
    Handle<SceneObject> monitorManager;

    REFLECT(VorlaGraph, Singleton, FIELDS(monitorManagerTemplate), METHODS(Show, Hide))
};

} // namespace topsix
