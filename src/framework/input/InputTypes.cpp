/*
 * Hands `VorlaTouch` to `AddTypes`, as the one input component here.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/input/VorlaTouch.h"

namespace topsix {

void AddInputTypes() {
    AddTypes<VorlaTouch>();
}

} // namespace topsix
