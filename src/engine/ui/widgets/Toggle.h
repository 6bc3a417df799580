#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/widgets/Selectable.h"

namespace topsix {

/// A switch that a click flips.
class Toggle final : public Selectable {
public:
    /// Raised for a change only.
    Callback<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void OnCreate() override { SetOnWithoutNotify(isOn); }
    void OnClicked() override { SetOn(!isOn); }

    bool isOn = false;
    /// Active while it is on. May be empty.
    Handle<SceneObject> checkmark;

    REFLECT(Toggle, Selectable, FIELDS(isOn, checkmark, onValueChanged))
};

} // namespace topsix
