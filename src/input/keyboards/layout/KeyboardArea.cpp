/*
 * Asks the manager's current back-end at each call, so callers must ask again after a change of
 * height.
 */
#include "input/keyboards/layout/KeyboardArea.h"

#include "input/keyboards/KeyboardManager.h"

namespace topsix {

float KeyboardAreaHeight() {
    const Handle<KeyboardManager> manager = KeyboardManager::Existing();
    const ManagedKeyboard* keyboard = manager ? manager->ManagedKeyboard() : nullptr;
    return keyboard ? static_cast<float>(keyboard->Height()) : 0;
}

} // namespace topsix
