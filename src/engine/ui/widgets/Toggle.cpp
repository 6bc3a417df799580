/*
 * Changes the state and the checkmark before raising the callback, so a listener already finds the
 * new state.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace topsix {

void Toggle::SetOn(bool on) {
    if (on == isOn)
        return;
    SetOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (checkmark)
        checkmark->SetActive(on);
}

} // namespace topsix
