/*
 * Wraps the publisher SDK's audio advertisement in a playing flag and a logo canvas that goes up
 * and down with it. `OnCreate` gives the SDK the slot, `PlayAudioAds` and `StopAudioAds` send the
 * requests, and `PlaceSlot` moves the slot after each frame, playing or not.
 */
#include "services/ads/audio/AudioAds.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "platform/Log.h"
#include "services/ads/audio/AudioLogoSlot.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"

namespace topsix {

void AudioAds::OnCreate() {
    Singleton::OnCreate();
    LMAudioAds::SetLogoSlot(rectTransform.Get(), canvas.Get());
}

void AudioAds::OnFirstFrame() {
    Singleton::OnFirstFrame();
    if (!unmutePromptAudioMob)
        return;
    CanvasGroup* group = unmutePromptAudioMob->GetComponent<CanvasGroup>();
    if (!group)
        group = unmutePromptAudioMob->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksPointers = false;
    group->interactable = false;
}

void AudioAds::PlayAudioAds() {
    if (isPlaying)
        return;
    try {
        ShowSlot(true);
        LMAudioAds::PlaySkippableAd(true, 5);
        // Set last: a request that throws leaves it false, and the canvas goes down again.
        isPlaying = true;
    } catch (const std::exception& error) {
        Log::Warning("[AudioAds] {}", error.what());
        ShowSlot(false);
    }
}

void AudioAds::ShowSlot(bool shown) {
    if (canvas)
        canvas->GetObject()->SetActive(shown);
}

void AudioAds::StopAudioAds() {
    if (!isPlaying)
        return;
    try {
        // When this throws, the canvas stays up and the flag stays set, so a later call can try
        // again.
        LMAudioAds::StopAd();
        isPlaying = false;
        ShowSlot(false);
    } catch (const std::exception& error) {
        Log::Warning("[AudioAds] {}", error.what());
    }
}

void AudioAds::OnAfterFrame() {
    try {
        PlaceSlot();
    } catch (const std::exception& error) {
        Log::Warning("[AudioAds] {}", error.what());
    }
}

void AudioAds::PlaceSlot() {
    if (!rectTransform)
        return;
    // Without a centre, the last one found is kept.
    if (const std::optional<Vec3> center = PlaceAudioLogoSlot(*rectTransform))
        audienceCenterOnScreen = *center;
}

} // namespace topsix
