#pragma once

#include "engine/core/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

/// The game's side of the audio advertisements: it starts and stops the publisher SDK's skippable advertisement,
/// and keeps the logo's slot at the height of the studio audience, between 71 and 119 device units wide and
/// square. Under advertisement removal no round starts one; only the settings' debug button does, and every round
/// outro stops it.
class AudioAds : public Singleton<AudioAds> {
public:
    static constexpr float minLogoSize = 71, maxLogoSize = 119;

    /// Does nothing while one plays. A request that fails is logged, and nothing is playing.
    void PlayAudioAds();
    /// Does nothing unless one plays. A request that fails is logged, and it still counts as playing.
    void StopAudioAds();
    bool IsPlaying() const { return isPlaying; }
    Vec3 AudienceCenterOnScreen() const { return audienceCenterOnScreen; }
    const Handle<RectTransform>& Slot() const { return rectTransform; }

protected:
    void OnCreate() override;
    /// The second plug-in's prompt to turn the sound up never shows: it is kept transparent and out of reach.
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void PlaceSlot();
    /// The logo's canvas is up only while an advertisement plays, so that it is no screen the rest of the time.
    void ShowSlot(bool shown);

    Vec3 audienceCenterOnScreen{0};
    Handle<Canvas> canvas;
    Handle<RectTransform> rectTransform;
    Handle<SceneObject> unmutePromptAudioMob;
    bool isPlaying = false;

    REFLECT(AudioAds, Singleton, FIELDS(canvas, rectTransform, unmutePromptAudioMob))
};

} // namespace topsix
