#include "modes/daily_challenge/screens/MenuDailyChallengeRoomDisplay.h"

#include "engine/assets/Checker.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/widgets/RawImageCamera.h"

namespace topsix {

void MenuDailyChallengeRoomDisplay::Check(const Checker& check) const {
    check.Required(rawImageCameraRoomEnabled);
    check.Required(rawImageCameraRoomDisabled);
    check.Required(rawImageCameraRoomSelect);
    check.Required(rawImageCameraRoomUnselect);
    check.Required(canvasGroupCameraRoomEnabled);
    check.Required(canvasGroupCameraRoomDisabled);
    check.Required(canvasGroupCameraRoomSelect);
    check.Required(canvasGroupCameraRoomUnselect);
}

void MenuDailyChallengeRoomDisplay::OnShowStart() {
    Ui::OnShowStart();
    // Nothing shows until the fading hands a picture its layers; until then the main camera draws the rooms itself.
    for (const Handle<CanvasGroup>* group : {&canvasGroupCameraRoomEnabled, &canvasGroupCameraRoomDisabled,
                                             &canvasGroupCameraRoomSelect, &canvasGroupCameraRoomUnselect})
        (*group)->alpha = 0;
}

} // namespace topsix
