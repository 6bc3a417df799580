#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace topsix {

/// The object of the second audio-advertisement plug-in: its banner, which a game may make follow a rectangle of
/// its own, and the prompt with which it asks the player to turn the sound up.
class AudioMobPlugin : public Component {
public:
    const Handle<RectTransform>& Banner() const { return banner; }
    const Handle<SceneObject>& UnmutePrompt() const { return unmutePrompt; }

private:
    Handle<RectTransform> banner;
    Handle<SceneObject> unmutePrompt;

    REFLECT(AudioMobPlugin, Component, FIELDS(banner, unmutePrompt))
};

} // namespace topsix
