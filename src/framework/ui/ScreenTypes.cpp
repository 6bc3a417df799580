/*
 * Passes the screen, transition, safe-area and haptics types to `AddTypes`, in one call for each
 * subject.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/ui/haptics/ButtonVibrate.h"
#include "framework/ui/haptics/OnPointerDownVibrate.h"
#include "framework/ui/safe_area/SafeArea.h"
#include "framework/ui/safe_area/SafeAreaManager.h"
#include "framework/ui/screens/VorlaUi.h"
#include "framework/ui/transitions/Fade.h"
#include "framework/ui/transitions/Immediate.h"

namespace topsix {

void AddScreenTypes() {
    AddTypes<VorlaUi, Body, Fade, Immediate>();
    AddTypes<SafeArea, SafeAreaManager>();
    // `VibrationManager` has no include of its own here; it comes in through the headers of the
    // two components that call it.
    AddTypes<VibrationManager, ButtonVibrate, OnPointerDownVibrate>();
}

} // namespace topsix
