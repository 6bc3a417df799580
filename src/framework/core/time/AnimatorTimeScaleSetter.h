/*
 * Sets an animator's speed to the scale of the clock that the base class follows.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "framework/core/time/TimeScaleSetter.h"

namespace topsix {

class AnimatorTimeScaleSetter : public TimeScaleSetter {
public:
    Handle<Animator> animator;

    void Check(const Checker& check) const { check.Required(animator); }

private:
    // Replaces the speed and does not multiply it, so a speed set elsewhere is lost at the next
    // call.
    void OnTimeScaleChange(float scaleTime) override { animator->speed = scaleTime; }

    REFLECT(AnimatorTimeScaleSetter, TimeScaleSetter, FIELDS(animator))
};

} // namespace topsix
