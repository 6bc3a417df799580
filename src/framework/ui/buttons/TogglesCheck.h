#pragma once

#include "engine/ui/widgets/Button.h"

namespace topsix {

/// Keeps the button on its object veiled and inert until three toggles are on. Bind their changes to `OnSwitch`.
class TogglesCheck : public Component {
public:
    int nbToggleOn = 0;

    void OnSwitch(bool on);

    void Check(const Checker& check) const;

private:
    void OnFirstFrame() override { SetUsable(false); }
    void SetUsable(bool usable);

    Handle<SceneObject> veil;
    Handle<SceneObject> veilShadow;

    REFLECT(TogglesCheck, Component, FIELDS(nbToggleOn, veil, veilShadow), METHODS(OnSwitch))
};

} // namespace topsix
