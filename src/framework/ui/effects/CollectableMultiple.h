#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix {

/// A burst of clones, such as coins, that scatter around one point and then fly to another.
class CollectableMultiple : public Prototype<CollectableMultiple> {
public:
    /// Called on the template, with world positions. It calls back once, in unscaled time, as the bulk arrives.
    void Play(Vec2 from, Vec2 to, float duration, Callback<> callback = {});

    void Check(const Checker& check) const;

private:
    float TotalWeight() const;
    void Scatter(const Sequence& flight, Vec2 from, float seconds);
    void Gather(const Sequence& flight, Vec2 to, float seconds);

    Handle<CanvasGroup> canvasGroup;
    int numberOfBill = 25;
    /// In the units of the template's parent.
    float radius = 100;
    /// Each `Random` is the full spread around the value before it.
    float orientationStart = -25, orientationStartRandom = 5;
    float orientationEnd = 0, orientationEndRandom = 0;
    float scaleSpawn = 1, scaleSpawnRandom = 0;
    float scaleEnd = 0.5f, scaleEndRandom = 0;
    /// The shares of the duration.
    float durationStartWeight = 0.1f;
    float durationSpawnWeight = 0.5f;
    float durationDelayWeight = 0.1f;
    float durationMovementWeight = 0.75f;
    float durationRandomWeight = 0.1f;

    REFLECT(CollectableMultiple, Component,
            FIELDS(canvasGroup, numberOfBill, radius, orientationStart, orientationStartRandom, orientationEnd,
                   orientationEndRandom, scaleSpawn, scaleSpawnRandom, scaleEnd, scaleEndRandom, durationStartWeight,
                   durationSpawnWeight, durationDelayWeight, durationMovementWeight, durationRandomWeight))
};

} // namespace topsix
