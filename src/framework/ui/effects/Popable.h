#pragma once

#include "engine/assets/Checker.h"
#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/prototypes/Prototype.h"
#include "framework/core/utils/Range.h"

namespace topsix {

/// A clone that springs up at a point, a little different each time, and vanishes.
class Popable : public Prototype<Popable> {
public:
    /// Called on the template, with a world position.
    void Pop(Vec3 position);

    void Check(const Checker& check) const { check.Required(canvasGroup); }

private:
    void OnUnclone() override {
        growth.Kill();
        lifetime.Kill();
    }

    Handle<CanvasGroup> canvasGroup;
    Range durationRange{1, 1.25f};
    Range scaleRange{1, 1.5f};
    Range rotationRange{-15, 15};
    Curve alphaAnimationCurve = Curve::Linear(0, 0, 1, 1);
    Curve scaleAnimationCurve = Curve::Linear(0, 0, 1, 1);

    Sequence growth;
    /// Ends the pop. A clone handed back early and popped again must not be cut short by its earlier pop.
    Tween lifetime;

    REFLECT(Popable, Component,
            FIELDS(canvasGroup, durationRange, scaleRange, rotationRange, alphaAnimationCurve, scaleAnimationCurve))
};

} // namespace topsix
