#pragma once

#include "engine/cameras/compound/CompoundCamera.h"

namespace topsix {

class Animator;

/// Shows the child that is named like the state that an animator is in.
class StateDrivenCamera : public ChoosingCamera {
public:
    Handle<Animator> animator;

private:
    VirtualCameraBase* Choose(float seconds, float aspect) const override;

    REFLECT(StateDrivenCamera, ChoosingCamera, FIELDS(animator))
};

} // namespace topsix
