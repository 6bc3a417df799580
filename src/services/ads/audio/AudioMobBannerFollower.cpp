/*
 * Copies a rectangle's world place and scale onto the plug-in's banner every frame, once both are
 * known.
 */
#include "services/ads/audio/AudioMobBannerFollower.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "services/vendors/audio_ads/AudioMobPlugin.h"

namespace topsix {

AudioMobPlugin* AudioMobBannerFollower::GetAudioMobPlugin() {
    if (!plugin) {
        const auto found = Scenes::FindAll<AudioMobPlugin>();
        if (!found.empty()) {
            plugin = found.front();
            bannerRectTransform = plugin->Banner();
        }
    }
    return plugin.Get();
}

void AudioMobBannerFollower::OnFrame() {
    // The lookup must come before the test of `bannerRectTransform`, since it fills it.
    if (!bannerRectTransformToCopy || !GetAudioMobPlugin() || !bannerRectTransform)
        return;
    SceneObject& banner = *bannerRectTransform->GetObject();
    const SceneObject& followed = *bannerRectTransformToCopy->GetObject();
    banner.SetPosition(followed.Position());
    const SceneObject* parent = banner.Parent();
    // Takes the parent's scale out: a followed scale of 3 under a parent of 1.5 gives a local 2. A
    // parent scale of zero counts as 1.
    const float parentScale = parent ? parent->WorldScale().x : 1;
    banner.SetLocalScale(followed.WorldScale() / (parentScale != 0 ? parentScale : 1));
}

} // namespace topsix
