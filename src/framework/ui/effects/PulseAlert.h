#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace topsix {

/// Shakes and throbs over and over while it runs, to call for attention.
class PulseAlert : public Component {
public:
    void Check(const Checker& check) const;

private:
    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }

    /// Seconds for a swing from one side to the other.
    float frequency = 1;
    /// Before the first shake only.
    float delay = 0;
    /// How often a shake goes to each side.
    int repetition = 2;
    float scaleDelta = 0;
    float rotationDelta = 0;
    /// Its own object, unless given.
    Handle<SceneObject> transform;

    Sequence sequence;

    REFLECT(PulseAlert, Component, FIELDS(frequency, delay, repetition, scaleDelta, rotationDelta, transform))
};

} // namespace topsix
