#pragma once

#include "engine/cameras/compound/CompoundCamera.h"

namespace topsix {

/// Plays its children one after the other from when it goes live, and stays on the last.
class SequenceCamera : public ChoosingCamera {
public:
    /// Seconds from one child's start to the next one's.
    float interval = 2;

    void Check(const Checker& check) const;

private:
    VirtualCameraBase* Choose(float seconds, float aspect) const override;

    REFLECT(SequenceCamera, ChoosingCamera, FIELDS(interval))
};

} // namespace topsix
