#include "services/ads/audio/AudioAds.h"

#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "platform/Log.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"
#include "services/vendors/audio_ads/AudioAdSdk.h"

#include <algorithm>

namespace topsix {

void AudioAds::OnCreate() {
    Singleton::OnCreate();
    LMAudioAds::SetLogoSlot(rectTransform.Get(), canvas.Get());
}

void AudioAds::PlayAudioAds() {
    if (isPlaying)
        return;
    try {
        ShowSlot(true);
        LMAudioAds::PlaySkippableAd(true, 5);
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
    const Handle<SceneryManager> sceneries = SceneryManager::Existing();
    const Handle<Scenery> scenery = sceneries ? sceneries->Scenery() : Handle<Scenery>();
    const Handle<VorlaCamera> root = VorlaCamera::Existing();
    if (!scenery || !root || !root->camera || !rectTransform)
        return;
    audienceCenterOnScreen = root->camera->WorldToScreen(scenery->AudiencePointCenter());

    AudioAdSdk& sdk = AudioAdSdk::Get();
    sdk.UseOptimalDpi();
    SceneObject& slot = *rectTransform->GetObject();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const float onScreen = rectTransform->Size().x * slot.LocalScale().x * scale;
    const float unclamped = onScreen / std::max(sdk.DeviceScale(), 0.01f);
    if (unclamped <= 0)
        return;
    const float clamped = std::clamp(unclamped, minLogoSize, maxLogoSize);

    if (SceneObject* parent = slot.Parent())
        if (const std::optional<Vec2> local =
                ScreenToLocal(*parent, {audienceCenterOnScreen.x, audienceCenterOnScreen.y}))
            rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() +
                                               Vec2(0, local->y - slot.LocalPosition().y));
    const float side = rectTransform->Size().x * clamped / unclamped;
    rectTransform->SetSize({side, side});
}

} // namespace topsix
