#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// Shows `panel` where a phone's own keyboard would cover the screen, while the keyboard manager's back-end is the
/// system's keyboard or the native text view's, and open. The game's own keyboard draws itself.
class KeyboardStandIn : public Component {
public:
    Handle<SceneObject> panel;

private:
    void OnAfterFrame() override;

    REFLECT(KeyboardStandIn, Component, FIELDS(panel))
};

} // namespace topsix
