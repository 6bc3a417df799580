#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace topsix {

class AudioMobPlugin;

/// Makes the second audio plug-in's banner follow a rectangle: its place, and its size through its scale.
class AudioMobBannerFollower : public Component {
public:
    void SetBannerRectTransformToCopy(RectTransform* rect) { bannerRectTransformToCopy = rect; }
    /// Found in the scenes on first use; none without the plug-in.
    AudioMobPlugin* GetAudioMobPlugin();

protected:
    void OnFrame() override;

private:
    Handle<AudioMobPlugin> plugin;
    Handle<RectTransform> bannerRectTransform;
    Handle<RectTransform> bannerRectTransformToCopy;

    REFLECT(AudioMobBannerFollower, Component, FIELDS(bannerRectTransformToCopy))
};

} // namespace topsix
