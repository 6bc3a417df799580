/*
 * Gives the camera fading its four pictures, each paired with a canvas group that sets how
 * strongly it shows. The screen does no fading itself: it brings the four groups to alpha 0 when
 * it starts to show, and its accessors hand the parts to whoever drives them.
 */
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

    // The accessors return references to the fields, so they hold only as long as the screen does.
    const Handle<RawImageCamera>& RawImageCameraRoomEnabled() const { return rawImageCameraRoomEnabled; }
    const Handle<RawImageCamera>& RawImageCameraRoomDisabled() const { return rawImageCameraRoomDisabled; }
    const Handle<RawImageCamera>& RawImageCameraRoomSelect() const { return rawImageCameraRoomSelect; }
    const Handle<RawImageCamera>& RawImageCameraRoomUnselect() const { return rawImageCameraRoomUnselect; }
    const Handle<CanvasGroup>& CanvasGroupCameraRoomEnabled() const { return canvasGroupCameraRoomEnabled; }
    const Handle<CanvasGroup>& CanvasGroupCameraRoomDisabled() const { return canvasGroupCameraRoomDisabled; }
    const Handle<CanvasGroup>& CanvasGroupCameraRoomSelect() const { return canvasGroupCameraRoomSelect; }
    const Handle<CanvasGroup>& CanvasGroupCameraRoomUnselect() const { return canvasGroupCameraRoomUnselect; }

    // Requires all eight handles, since OnShowStart uses the groups without testing them.
    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    // Another picture would need its two fields here, in Check and in the list that OnShowStart
    // clears.
    REFLECT(MenuDailyChallengeRoomDisplay, Ui,
            FIELDS(rawImageCameraRoomEnabled, rawImageCameraRoomDisabled, rawImageCameraRoomSelect,
                   rawImageCameraRoomUnselect, canvasGroupCameraRoomEnabled, canvasGroupCameraRoomDisabled,
                   canvasGroupCameraRoomSelect, canvasGroupCameraRoomUnselect))
};

} // namespace topsix
