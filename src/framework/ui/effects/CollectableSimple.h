#pragma once

#include "engine/assets/Checker.h"
#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix {

/// One clone that flies from a point to another, growing on its way.
class CollectableSimple : public Prototype<CollectableSimple> {
public:
    /// Called on the template, with world positions.
    void Play(Vec2 from, Vec2 to, float duration, Callback<> callback = {});

    void Check(const Checker& check) const { check.Required(canvasGroup); }

private:
    Handle<CanvasGroup> canvasGroup;
    Curve scaleAnimationCurve = Curve::Linear(0, 0, 1, 1);

    REFLECT(CollectableSimple, Component, FIELDS(canvasGroup, scaleAnimationCurve))
};

} // namespace topsix
