#pragma once

#include "engine/render/lighting/Light.h"
#include "engine/tween/Tween.h"

namespace topsix::Fading {

/// A light's intensity from one value to another; any earlier change of that light stops, so that the last one asked
/// for wins.
inline Tween TweenIntensity(const Handle<Light>& light, float from, float to, float seconds) {
    if (!light)
        return {};
    Tween::KillAllOf(light.Get());
    light->intensity = from;
    return Tween::Float(light.Get(), from, to, seconds, [light](float value) { light->intensity = value; });
}

} // namespace topsix::Fading
