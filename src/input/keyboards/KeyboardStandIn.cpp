/*
 * Compares the back-end's state with the panel after each frame and calls `SetActive` only when
 * they differ; without a manager or a back-end the panel is hidden.
 */
#include "input/keyboards/KeyboardStandIn.h"

#include "engine/scene/SceneObject.h"
#include "input/keyboards/KeyboardManager.h"

namespace topsix {

void KeyboardStandIn::OnAfterFrame() {
    const Handle<KeyboardManager> manager = KeyboardManager::Existing();
    const ManagedKeyboard* keyboard = manager ? manager->ManagedKeyboard() : nullptr;
    const bool shown = keyboard && keyboard->IsOpened() && manager->KeyboardType() != KeyboardTypes::Ui;
    if (panel && panel->IsActiveSelf() != shown)
        panel->SetActive(shown);
}

} // namespace topsix
