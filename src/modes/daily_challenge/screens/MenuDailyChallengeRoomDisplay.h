#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

class CanvasGroup;
class RawImageCamera;

/// The four pictures of the camera fading: the room being played, the rooms waiting, a room fading in and one
/// fading out.
class MenuDailyChallengeRoomDisplay : public Ui<MenuDailyChallengeRoomDisplay> {
public:
    Handle<RawImageCamera> rawImageCameraRoomEnabled, rawImageCameraRoomDisabled, rawImageCameraRoomSelect,
        rawImageCameraRoomUnselect;
    Handle<CanvasGroup> canvasGroupCameraRoomEnabled, canvasGroupCameraRoomDisabled, canvasGroupCameraRoomSelect,
        canvasGroupCameraRoomUnselect;

protected:
    void OnShowStart() override;

private:
    REFLECT(MenuDailyChallengeRoomDisplay, Ui,
            FIELDS(rawImageCameraRoomEnabled, rawImageCameraRoomDisabled, rawImageCameraRoomSelect,
                   rawImageCameraRoomUnselect, canvasGroupCameraRoomEnabled, canvasGroupCameraRoomDisabled,
                   canvasGroupCameraRoomSelect, canvasGroupCameraRoomUnselect))
};

} // namespace topsix
