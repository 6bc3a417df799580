#pragma once

#include "engine/render/lighting/Light.h"
#include "engine/tween/Tween.h"

namespace topsix::Fading {

/// A light's intensity from one value to another. An earlier change of that light jumps to its end first, so that
/// whoever waits on it still goes on, and the last one asked for wins.
inline Tween TweenIntensity(const Handle<Light>& light, float from, float to, float seconds) {
    if (!light)
        return {};
    Tween::KillAllOf(light.Get(), true);
    light->intensity = from;
    return Tween::Float(light.Get(), from, to, seconds, [light](float value) { light->intensity = value; });
}

} // namespace topsix::Fading
