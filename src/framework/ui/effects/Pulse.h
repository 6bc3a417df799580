#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

/// Breathes for ever: in alpha, in scale and with a sway, each where its delta is above 0.
class Pulse : public Component {
public:
    void Check(const Checker& check) const;

private:
    void OnCreate() override;

    /// Seconds for one breath. A sway there and back takes two.
    float frequency = 1;
    float fadeDelta = 0;
    float scaleDelta = 0;
    float rotationDelta = 0;
    Handle<CanvasGroup> canvasGroup;
    /// Its own object, unless given.
    Handle<SceneObject> transform;
    /// Puts it out of step with its neighbours.
    bool randomStart = false;

    REFLECT(Pulse, Component,
            FIELDS(frequency, fadeDelta, scaleDelta, rotationDelta, canvasGroup, transform, randomStart))
};

} // namespace topsix
