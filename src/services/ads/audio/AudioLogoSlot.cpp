/*
 * Projects the audience's centre through the game's camera and fits a logo slot to that height,
 * measuring its width in the audio-ad SDK's device units.
 */
#include "services/ads/audio/AudioLogoSlot.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "services/ads/audio/AudioAds.h"
#include "services/vendors/audio_ads/AudioAdSdk.h"

#include <algorithm>

namespace topsix {

std::optional<Vec3> AudienceCenterOnScreen() {
    const Handle<SceneryManager> sceneries = SceneryManager::Existing();
    const Handle<Scenery> scenery = sceneries ? sceneries->Scenery() : Handle<Scenery>();
    const Handle<VorlaCamera> root = VorlaCamera::Existing();
    if (!scenery || !root || !root->camera)
        return std::nullopt;
    return root->camera->WorldToScreen(scenery->AudiencePointCenter());
}

std::optional<Vec3> PlaceAudioLogoSlot(RectTransform& slot) {
    const std::optional<Vec3> center = AudienceCenterOnScreen();
    if (!center)
        return std::nullopt;
    AudioAdSdk& sdk = AudioAdSdk::Get();
    sdk.UseOptimalDpi();
    SceneObject& object = *slot.GetObject();
    // Under a screen canvas the box in the world is in pixels.
    const float unclamped = slot.WorldRect().size.x / std::max(sdk.DeviceScale(), 0.01f);
    // Guards the division by `unclamped` below.
    if (unclamped <= 0)
        return center;
    const float clamped = std::clamp(unclamped, AudioAds::minLogoSize, AudioAds::maxLogoSize);
    // Only the vertical difference is added: with the slot at local y 100 and the audience at 160,
    // an anchored y of 40 becomes 100.
    if (const SceneObject* parent = object.Parent())
        if (const std::optional<Vec2> local = ScreenToLocal(*parent, {center->x, center->y}))
            slot.SetAnchoredPosition(slot.AnchoredPosition() + Vec2(0, local->y - object.LocalPosition().y));
    // Carries the clamp back to the slot's own units. A size of 100 that covers 300 pixels at a
    // device scale of 2 is 150 units, clamped to 119, so the side becomes 100 * 119 / 150, about
    // 79.3.
    const float side = slot.Size().x * clamped / unclamped;
    slot.SetSize({side, side});
    return center;
}

} // namespace topsix
